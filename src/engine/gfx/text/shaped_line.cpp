/*
 * Lays out one line of text that may mix fonts, scripts and directions. The text is cut into runs,
 * the runs are put in the order they appear from left to right, and HarfBuzz shapes each in turn.
 * The line's width serves as the pen: each run starts where the last one ended. Glyphs are stored
 * in visual order, but advances and carets are indexed by character in the text.
 */
#include "engine/gfx/text/shaped_line.h"

#include <hb.h>
#include <utf8proc.h>

#include <algorithm>

#include "engine/gfx/text/font_library.h"

namespace kastrell {
namespace {

bool ReadsRightToLeft(hb_script_t script) {
  return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
}

/// Neighbouring characters of one font and script.
struct Run {
  const Font* font;
  hb_script_t script;
  // Positions in the text, with `end` excluded. They stay in reading order even when the runs are
  // rearranged.
  unsigned begin;
  unsigned end;

  bool IsRightToLeft() const { return ReadsRightToLeft(script); }
};

hb_script_t ScriptOf(char32_t character) {
  // Numbers read left to right in every script.
  if (character >= '0' && character <= '9') return HB_SCRIPT_LATIN;
  return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

/// Spaces and signs join the run before them, unless they part it from left-to-right text.
bool TakesSign(const Run& run, std::u32string_view rest) {
  if (!run.font->Has(rest.front())) return false;
  if (!run.IsRightToLeft()) return true;
  // The next character that has a script of its own decides. A space between two Hebrew words
  // stays in the run, but one before a Latin word or a digit starts a run of its own. Trailing
  // signs stay.
  for (const char32_t character : rest) {
    if (ScriptOf(character) != HB_SCRIPT_COMMON) return ReadsRightToLeft(ScriptOf(character));
  }
  return true;
}

std::vector<Run> RunsInVisualOrder(std::u32string_view text, FontWeight weight) {
  std::vector<Run> runs;
  for (unsigned i = 0; i < text.size(); ++i) {
    const Font* font = &FontLibrary::Instance().For(text[i], weight);
    const hb_script_t script = ScriptOf(text[i]);
    if (!runs.empty()) {
      Run& last = runs.back();
      const bool joins = script == HB_SCRIPT_COMMON ? TakesSign(last, text.substr(i))
                                                    : font == last.font && script == last.script;
      // A combining mark must stay with its base even when its own script or font differs, or it
      // would be shaped apart from it.
      if (joins || ContinuesCharacter(text, i)) {
        ++last.end;
        continue;
      }
    }
    runs.push_back({font, script, i, i + 1});
  }
  // Neighbouring right-to-left runs swap places as a group: Latin, Hebrew, Arabic, Latin becomes
  // Latin, Arabic, Hebrew, Latin. The glyphs within a run are ordered by HarfBuzz.
  for (auto first = runs.begin(); first != runs.end();) {
    first = std::ranges::find_if(first, runs.end(), &Run::IsRightToLeft);
    const auto last = std::ranges::find_if_not(first, runs.end(), &Run::IsRightToLeft);
    std::reverse(first, last);
    first = last;
  }
  return runs;
}

void AppendGlyphs(ShapedLine& line, std::u32string_view text, const Run& run, float size) {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          hb_buffer_destroy);
  // HarfBuzz gets the whole text with the run marked in it, so letters can join according to their
  // neighbours, and clusters count from the start of the text.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                      static_cast<int>(text.size()), run.begin,
                      static_cast<int>(run.end - run.begin));
  hb_buffer_set_script(buffer.get(), run.script);
  // Fills in only what is still unset, so the direction follows from the script given above.
  hb_buffer_guess_segment_properties(buffer.get());
  // Contextual forms would turn a typed "->" into an arrow and "2x4" into a multiplication.
  const hb_feature_t plainForms{HB_TAG('c', 'a', 'l', 't'), 0, 0, HB_FEATURE_GLOBAL_END};
  const bool isLatin = run.script == HB_SCRIPT_LATIN || run.script == HB_SCRIPT_COMMON;
  hb_shape(run.font->Shaper(), buffer.get(), &plainForms, isLatin ? 1 : 0);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // From font units to pixels: at size 16 with 1000 units to the em, an advance of 500 is 8
  // pixels.
  const float scale = size / run.font->UnitsPerEm();
  for (unsigned i = 0; i < count; ++i) {
    const Vec2 offset = Vec2(places[i].x_offset, places[i].y_offset) * scale;
    const float advance = static_cast<float>(places[i].x_advance) * scale;
    line.glyphs.push_back({run.font, glyphs[i].codepoint, offset + Vec2(line.width, 0)});
    // After shaping, a cluster is the index of the first character that a glyph stands for. Glyphs
    // of one cluster add up, and the later characters of a ligature keep an advance of 0.
    line.advances[glyphs[i].cluster] += advance;
    line.width += advance;
  }
}

// Needs the advances and the width that AppendGlyphs has just added. With left 10 and advances 8
// and 6, carets fall at 10 and 18 and end at 24; right to left they fall at 24 and 16 and end at
// 10.
void PlaceCarets(ShapedLine& line, const Run& run, float left) {
  const bool isReversed = run.IsRightToLeft();
  float x = isReversed ? line.width : left;
  for (unsigned i = run.begin; i < run.end; ++i) {
    line.carets[i] = x;
    x += isReversed ? -line.advances[i] : line.advances[i];
  }
  // The caret after the text belongs to the run with the last character, which need not be the
  // rightmost run.
  if (run.end == line.advances.size()) line.carets.back() = x;
}

}  // namespace

ShapedLine::ShapedLine(std::u32string_view text, const TextStyle& style)
    : advances(text.size()), carets(text.size() + 1) {
  for (const Run& run : RunsInVisualOrder(text, style.weight)) {
    const float left = width;
    AppendGlyphs(*this, text, run, style.size);
    PlaceCarets(*this, run, left);
  }
}

bool ContinuesCharacter(std::u32string_view text, std::size_t index) {
  // The start and the end of the text count as boundaries, so both give false.
  return index > 0 && index < text.size() &&
         !utf8proc_grapheme_break(static_cast<utf8proc_int32_t>(text[index - 1]),
                                  static_cast<utf8proc_int32_t>(text[index]));
}

}  // namespace kastrell
