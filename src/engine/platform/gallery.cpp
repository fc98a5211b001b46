/*
 * Writes a picture as a PNG into an album folder under the first name that is free there.
 */
#include "engine/platform/gallery.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/core/png.h"
#include "engine/store/folders.h"
#include "engine/store/safe_writer.h"

namespace kastrell {

std::string Gallery::SaveImage(const Bitmap& image, const std::string& album,
                               const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(Folders::Pictures()) / album;
  std::string fileName = name + ".png";
  std::error_code unreadable;  // The write reports it.
  // With a.png and a_2.png present, the result is a_3.png. An error makes exists give false, which
  // ends the search.
  for (int copy = 2; std::filesystem::exists(folder / fileName, unreadable); ++copy) {
    fileName = fmt::format("{}_{}.png", name, copy);
  }
  SafeWriter::Write(folder / fileName, EncodePng(image, false));
  return fileName;
}

}  // namespace kastrell
