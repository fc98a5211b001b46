#pragma once

#include <string>
#include <string_view>

#include "engine/core/bitmap.h"

namespace kastrell {

/// Throws FileError for a damaged or oversized picture.
[[nodiscard]] Bitmap DecodePng(std::string_view bytes);
/// The same, but a picture of more than `largestArea` pixels counts as damaged before any decoding.
[[nodiscard]] Bitmap DecodePng(std::string_view bytes, size_t largestArea);

/// Throws FileError for an empty picture.
[[nodiscard]] std::string EncodePng(const Bitmap& bitmap, bool withAlpha);

}  // namespace kastrell
