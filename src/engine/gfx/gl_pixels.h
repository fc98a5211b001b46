#pragma once

#include "engine/core/bitmap.h"

// OpenGL holds pictures premultiplied and with the bottom row first.
namespace kastrell {

[[nodiscard]] Bitmap ToGlPixels(Bitmap bitmap);
[[nodiscard]] Bitmap FromGlPixels(Bitmap pixels);

}  // namespace kastrell
