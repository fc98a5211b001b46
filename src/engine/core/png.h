#pragma once

#include <string>
#include <string_view>

#include "engine/core/bitmap.h"

namespace kastrell {

/// Throws FileError for a damaged or oversized picture.
[[nodiscard]] Bitmap DecodePng(std::string_view bytes);

/// Throws FileError for an empty picture.
[[nodiscard]] std::string EncodePng(const Bitmap& bitmap, bool withAlpha);

}  // namespace kastrell
