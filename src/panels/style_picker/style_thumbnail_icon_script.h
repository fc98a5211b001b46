#pragma once

#include "engine/core/component.h"
#include "engine/core/double_click.h"
#include "model/catalogue/weapon_material_so.h"

namespace kastrell {

/// One entry of the style picker: a click previews its style and a double click applies it.
class StyleThumbnailIconScript final : public Component {
 public:
  const WeaponMaterialSO* weaponMaterialSO = nullptr;
  bool isDefaultEntry = false;  ///< Stands for leaving the parts as they are.

  void OnClick();

 private:
  DoubleClick doubleClick;
};

}  // namespace kastrell
