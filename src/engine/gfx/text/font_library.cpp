/*
 * Finds a font for a weight or a character and keeps every opened face until the library is
 * destroyed. Main tries a known path, then asks Fontconfig; For turns to Fontconfig only when the
 * main font lacks the character. Both searches end in Open, which owns the faces, so the other
 * tables hold plain pointers.
 */
#include "engine/gfx/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include "engine/core/errors.h"
#include "engine/gfx/text/icon.h"

namespace kastrell {
namespace {

struct MainFont {
  const char* family;
  int weight;
  // What a substitute from the installed fonts must be able to show, such as an icon for the icon
  // font.
  char32_t sample;
  const char* usualPath;
};

/// In the order of FontWeight.
constexpr std::array<MainFont, 5> wanted{{
    {"Inter", FC_WEIGHT_REGULAR, 'a', "/usr/share/fonts/opentype/inter/Inter-Regular.otf"},
    {"Inter", FC_WEIGHT_MEDIUM, 'a', "/usr/share/fonts/opentype/inter/Inter-Medium.otf"},
    {"Inter", FC_WEIGHT_SEMIBOLD, 'a', "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf"},
    {"Inter", FC_WEIGHT_BOLD, 'a', "/usr/share/fonts/opentype/inter/Inter-Bold.otf"},
    {"Material Icons", FC_WEIGHT_REGULAR, static_cast<char32_t>(Icon::Home),
     "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"},
}};

std::size_t IndexOf(FontWeight weight) { return static_cast<std::size_t>(weight); }

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Describes an outline font of the family and weight that has the character. The family is a
// preference that Fontconfig may pass over.
Pattern PatternFor(const MainFont& font, char32_t character) {
  FcCharSet* characters = FcCharSetCreate();
  FcCharSetAddChar(characters, character);
  Pattern pattern(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, font.family,  //
                                 FC_WEIGHT, FcTypeInteger, font.weight,          //
                                 FC_CHARSET, FcTypeCharSet, characters,          //
                                 FC_OUTLINE, FcTypeBool, FcTrue, nullptr),
                  FcPatternDestroy);
  // The pattern holds its own reference to the set.
  FcCharSetDestroy(characters);
  // Fontconfig expects both substitutions before a pattern is sorted against.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

// Sorting ranks fonts by likeness and does not promise the character, so each candidate is
// checked. The set belongs to the pattern and is not freed here.
bool Covers(const FcPattern* font, char32_t character) {
  FcCharSet* characters = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
         FcCharSetHasChar(characters, character);
}

}  // namespace

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
}

FontLibrary::~FontLibrary() {
  // Faces must be closed while FreeType still runs; the members would otherwise be destroyed only
  // after this body.
  opened.clear();
  FT_Done_FreeType(library);
}

const Font& FontLibrary::Main(FontWeight weight) {
  const MainFont& description = wanted[IndexOf(weight)];
  // A reference into the table, so whatever is found below is remembered for the next call.
  const Font*& font = mainFonts[IndexOf(weight)];
  if (!font) font = Open(description.usualPath, 0);
  if (!font) font = FindInstalled(description.sample, weight);
  // Regular never gets here, so the recursion goes one level deep at most. When Regular finds
  // nothing either, that inner call throws.
  if (!font && weight != FontWeight::Regular) font = &Main(FontWeight::Regular);
  if (!font) throw FileError(FileError::Kind::InputOutput, "No font is installed");
  return *font;
}

const Font& FontLibrary::For(char32_t character, FontWeight weight) {
  const Font& main = Main(weight);
  if (main.Has(character)) return main;
  // A failed search is remembered too. For a character that no font has, the first call stores
  // null and later calls go straight to the main font.
  const auto [entry, isNew] = fallBacks.try_emplace({character, weight});
  if (isNew) entry->second = FindInstalled(character, weight);
  return entry->second ? *entry->second : main;
}

const Font* FontLibrary::Open(const std::string& path, int index) {
  // A file that cannot be opened stays in the map as null and is not tried again. The fonts live
  // on the heap, so pointers to them survive later insertions.
  const auto [entry, isNew] = opened.try_emplace({path, index});
  if (isNew) entry->second = Font::Open(library, path, index);
  return entry->second.get();
}

const Font* FontLibrary::FindInstalled(char32_t character, FontWeight weight) {
  const Pattern pattern = PatternFor(wanted[IndexOf(weight)], character);
  FcResult result{};
  // FcFalse keeps the fonts that add no new characters to those before them, leaving more
  // candidates to try.
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> candidates(
      FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
  for (int i = 0; candidates && i < candidates->nfont; ++i) {
    const FcPattern* candidate = candidates->fonts[i];
    FcChar8* path = nullptr;
    int index = 0;
    FcPatternGetString(candidate, FC_FILE, 0, &path);
    FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
    if (!path || !Covers(candidate, character)) continue;
    // The path belongs to the candidate, so Open's string copies it before the set is freed. A
    // font that does not open gives way to the next.
    if (const Font* font = Open(reinterpret_cast<const char*>(path), index)) return font;
  }
  return nullptr;
}

}  // namespace kastrell
