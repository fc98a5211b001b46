#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/service.h"
#include "engine/gfx/text/font.h"
#include "engine/gfx/text/text_style.h"

namespace kastrell {

/// Opens fonts as they are needed. The system's list of fonts is slow to load, so it is consulted
/// only for what our own fonts lack.
class FontLibrary final : public Service<FontLibrary> {
 public:
  FontLibrary();
  ~FontLibrary();

  /// Throws FileError when no font at all is installed.
  const Font& Main(FontWeight weight);
  /// A font that has `character`, or else the main one, which shows it as a box.
  const Font& For(char32_t character, FontWeight weight);

 private:
  const Font* Open(const std::string& path, int index);
  const Font* FindInstalled(char32_t character, FontWeight weight);

  FT_LibraryRec_* library = nullptr;
  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> opened;
  std::array<const Font*, 5> mainFonts{};
  std::map<std::pair<char32_t, FontWeight>, const Font*> fallBacks;
};

}  // namespace kastrell
