#pragma once

#include <cstdint>

#include "model/catalogue/weapon_part_so.h"

namespace kastrell {

/// In the order of the toolbar's list.
enum class ShapeKind : std::uint8_t {
  FreeDraw,
  Line,
  Rectangle,
  RectangleFill,
  Circle,
  CircleFill
};
inline constexpr int shapeKindCount = 6;

/// The catalogue entry of a kind of drawn shape, added on first use. Its template is the tool's.
const WeaponPartSO& ShapeEntry(ShapeKind kind);

/// Adds all six, so that a build file can name them.
void RegisterShapeEntries();

}  // namespace kastrell
