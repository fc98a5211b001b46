#pragma once

#include <string>

#include "model/catalogue/weapon_part_so.h"
#include "model/selectable_unit.h"

namespace kastrell {

/// Ties a part to its row in the layers panel.
struct LayerObject {
  Ref<SelectableUnit> unit;
  Ref<Object> wpnPart;
  const WeaponPartSO* partSO = nullptr;
  Sprite wpnSrite;
  std::string partName;

  Ref<Object> layerSlotTransform;  ///< The row.
  int layerPlacementOrder = 0;     ///< The row's index, from 0 at the top and furthest back.
  bool isCollapsed = false;
};

}  // namespace kastrell
