#pragma once

#include "engine/core/bitmap.h"

// OpenGL holds pictures premultiplied and with the bottom row first.
namespace kastrell {

[[nodiscard]] Bitmap ToGlPixels(Bitmap bitmap);
[[nodiscard]] Bitmap FromGlPixels(Bitmap pixels);
/// The next smaller mipmap: half the size, rounded down, each pixel the mean of up to four.
[[nodiscard]] Bitmap HalvedGlPixels(const Bitmap& pixels);

}  // namespace kastrell
