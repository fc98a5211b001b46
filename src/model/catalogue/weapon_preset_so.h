#pragma once

#include <vector>

#include "model/catalogue/weapon_part_so.h"

namespace kastrell {

/// One part of a preset.
struct PartData {
  const WeaponPartSO* part = nullptr;  ///< Its `partTemplate` is what gets placed.
  Vec3 transformLocalPosition{0};      ///< Becomes the new part's world position.
  Vec3 rotation{0};                    ///< Degrees.
  Vec3 scale{1};
};

/// A ready-made arrangement of parts, from back to front and centred on the origin.
struct WeaponPresetSO {
  std::vector<PartData> parts;
};

}  // namespace kastrell
