/*
 * Converts bitmaps between straight alpha, top row first, and OpenGL's form, and shrinks the
 * latter for mipmaps. Both conversions flip the rows and then rescale the colours by alpha.
 */
#include "engine/gfx/gl_pixels.h"

#include <algorithm>
#include <cstring>

namespace kastrell {
namespace {

void FlipRows(Bitmap& bitmap) {
  std::vector<std::uint8_t> row(bitmap.Offset(0, 1));
  // Of five rows, 0 and 1 trade places with 4 and 3, and row 2 stays. The check for an empty row
  // keeps a bitmap without width from being indexed.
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
    // Zero alpha gives black, which also spares FromGlPixels a division by zero.
    for (int i = 0; i < 3; ++i) pixel[i] = pixel[3] ? convert(pixel[i], pixel[3]) : 0;
  }
  return bitmap;
}

}  // namespace

Bitmap ToGlPixels(Bitmap bitmap) {
  // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100, which FromGlPixels turns back
  // into 199.
  return Converted(std::move(bitmap),
                   [](int value, int alpha) { return (value * alpha + 127) / 255; });
}

Bitmap FromGlPixels(Bitmap pixels) {
  return Converted(std::move(pixels), [](int value, int alpha) {
    return std::min((value * 255 + alpha / 2) / alpha, 255);
  });
}

Bitmap HalvedGlPixels(const Bitmap& pixels) {
  Bitmap half{glm::max(pixels.size / 2, IVec2(1)), {}};
  half.rgba.resize(half.Offset(0, half.size.y));
  const IVec2 last = pixels.size - 1;
  std::uint8_t* out = half.rgba.data();
  for (int y = 0; y < half.size.y; ++y) {
    const size_t rows[2] = {pixels.Offset(0, 2 * y), pixels.Offset(0, std::min(2 * y + 1, last.y))};
    for (int x = 0; x < half.size.x; ++x) {
      const size_t columns[2] = {8u * x, 4u * std::min(2 * x + 1, last.x)};
      for (int channel = 0; channel < 4; ++channel, ++out) {
        // Starting at 2 rounds the mean: 10, 10, 11 and 11 make 44, hence 11.
        int sum = 2;
        for (const size_t row : rows) {
          for (const size_t column : columns) sum += pixels.rgba[row + column + channel];
        }
        *out = static_cast<std::uint8_t>(sum / 4);
      }
    }
  }
  return half;
}

}  // namespace kastrell
