#pragma once

#include "engine/core/component.h"
#include "engine/core/double_click.h"
#include "model/catalogue/weapon_part_so.h"

namespace kastrell {

/// One entry of the part picker: a click previews its part and a double click places it.
class PartThumbnalIconScript final : public Component {
 public:
  const WeaponPartSO* weaponPartSO = nullptr;

  void OnClick();

 private:
  DoubleClick doubleClick;
};

}  // namespace kastrell
