#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"

namespace kastrell {

/// A picture in memory: four bytes a pixel, straight alpha, the top row first.
struct Bitmap {
  IVec2 size{0};
  std::vector<std::uint8_t> rgba;

  static Bitmap Filled(IVec2 size, Color color);

  bool IsEmpty() const { return rgba.empty(); }

  /// Where a pixel starts in `rgba`. Rows count from the top.
  size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * size.x + x) * 4; }
  /// These two throw std::out_of_range outside the picture.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);

  bool operator==(const Bitmap&) const = default;
};

}  // namespace kastrell
