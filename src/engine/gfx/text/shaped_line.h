#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/vectors.h"
#include "engine/gfx/text/text_style.h"

namespace kastrell {

class Font;

struct PlacedGlyph {
  const Font* font;
  std::uint32_t index;
  Vec2 position;  ///< From the left end of the baseline.
};

/// One line of characters turned into glyphs, each from a font that has it.
struct ShapedLine {
  ShapedLine(std::u32string_view text, const TextStyle& style);

  std::vector<PlacedGlyph> glyphs;
  std::vector<float> advances;  ///< The width of each character.
  std::vector<float> carets;    ///< Before each character, and after the last.
  float width = 0;
};

/// True when the character at `index` is a mark, joiner or the like that belongs to the one before.
bool ContinuesCharacter(std::u32string_view text, std::size_t index);

}  // namespace kastrell
