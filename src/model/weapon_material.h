#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "model/catalogue/weapon_material_so.h"

namespace kastrell {

/// A style choice, carried by the style picker's thumbnails and previews.
class WeaponMaterial final : public Component {
 public:
  const WeaponMaterialSO* weaponMaterialSO = nullptr;
  MaterialPtr defaultMaterial;        ///< The part's own when its preview was made.
  Color defaultColor = Color::clear;  ///< Likewise.
  Color matColor = Color::white;      ///< Applied together with the style.
  bool resetDefault = false;          ///< Applying leaves the parts as they are.
};

}  // namespace kastrell
