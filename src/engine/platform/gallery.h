#pragma once

#include <string>

#include "engine/core/bitmap.h"

/// The user's pictures. An album is a folder among them.
namespace kastrell::Gallery {

/// Saves an opaque PNG and gives its file name, which has a suffix when `name` + ".png" was taken.
/// Throws FileError.
[[nodiscard]] std::string SaveImage(const Bitmap& image, const std::string& album,
                                    const std::string& name);

}  // namespace kastrell::Gallery
