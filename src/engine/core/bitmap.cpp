/*
 * Fills, reads and writes pictures, converting between float colours and bytes.
 */
#include "engine/core/bitmap.h"

#include <glm/packing.hpp>

#include <cstring>
#include <stdexcept>

namespace kastrell {
namespace {

// Without the check a bad `x` could land in another row: in a picture 10 wide, (10, 0) gives
// offset 40, where row 1 starts.
size_t CheckedOffset(const Bitmap& bitmap, int x, int y) {
  if (x < 0 || y < 0 || x >= bitmap.size.x || y >= bitmap.size.y) {
    throw std::out_of_range("A pixel outside the picture was used");
  }
  return bitmap.Offset(x, y);
}

}  // namespace

Bitmap Bitmap::Filled(IVec2 size, Color color) {
  Bitmap bitmap{glm::max(size, 0)};
  // The offset of the row after the last is the byte count, 48 for 4 by 3.
  bitmap.rgba.resize(bitmap.Offset(0, bitmap.size.y));
  // resize has already zeroed the bytes, so transparent black needs no loop.
  if (const std::uint32_t pixel = glm::packUnorm4x8(color.ToVec4())) {
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4) std::memcpy(&bitmap.rgba[i], &pixel, 4);
  }
  return bitmap;
}

Color Bitmap::At(int x, int y) const {
  const std::uint8_t* pixel = &rgba[CheckedOffset(*this, x, y)];
  return Color::FromVec4(Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f);
}

void Bitmap::Set(int x, int y, Color color) {
  const std::uint32_t pixel = glm::packUnorm4x8(color.ToVec4());
  std::memcpy(&rgba[CheckedOffset(*this, x, y)], &pixel, 4);
}

}  // namespace kastrell
