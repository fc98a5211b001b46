#include "engine/gfx/gl_pixels.h"

#include <algorithm>
#include <cstring>

namespace kastrell {
namespace {

void FlipRows(Bitmap& bitmap) {
  std::vector<std::uint8_t> row(bitmap.Offset(0, 1));
  for (int y = 0; y < bitmap.size.y / 2 && !row.empty(); ++y) {
    std::uint8_t* upper = &bitmap.rgba[bitmap.Offset(0, y)];
    std::uint8_t* lower = &bitmap.rgba[bitmap.Offset(0, bitmap.size.y - 1 - y)];
    std::memcpy(row.data(), upper, row.size());
    std::memcpy(upper, lower, row.size());
    std::memcpy(lower, row.data(), row.size());
  }
}

template <class Convert>
Bitmap Converted(Bitmap bitmap, Convert convert) {
  FlipRows(bitmap);
  std::uint8_t* const end = bitmap.rgba.data() + bitmap.rgba.size();
  for (std::uint8_t* pixel = bitmap.rgba.data(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = pixel[3] ? convert(pixel[i], pixel[3]) : 0;
  }
  return bitmap;
}

}  // namespace

Bitmap ToGlPixels(Bitmap bitmap) {
  return Converted(std::move(bitmap),
                   [](int value, int alpha) { return (value * alpha + 127) / 255; });
}

Bitmap FromGlPixels(Bitmap pixels) {
  return Converted(std::move(pixels), [](int value, int alpha) {
    return std::min((value * 255 + alpha / 2) / alpha, 255);
  });
}

}  // namespace kastrell
