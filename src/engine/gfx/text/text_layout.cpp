#include "engine/gfx/text/text_layout.h"

#include <algorithm>

#include "engine/gfx/painter.h"
#include "engine/gfx/text/glyph_atlas.h"
#include "engine/gfx/text/typesetter.h"

namespace kastrell {
namespace {

/// In ems. They are the main font's whatever a line is set in, so that lines never jump.
struct LineMetrics {
  float height;
  float capHeight;  ///< Capitals, and icons, sit in the middle of their line.
};

LineMetrics MetricsOf(const TextStyle& style) {
  return style.weight == FontWeight::Icons ? LineMetrics{1, 1} : LineMetrics{1.35f, 0.73f};
}

TextStyle WithUsableSize(TextStyle style) {
  style.size = std::isfinite(style.size) ? std::max(style.size, 0.f) : 0;
  return style;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float maxWidth)
    : style(WithUsableSize(style)) {
  typeset = Typesetter::Instance().Set(text, this->style, maxWidth);
}

Vec2 TextLayout::Size() const {
  const float height = MetricsOf(style).height * style.size * static_cast<float>(LineCount());
  constexpr float rounding = 1e-3f;
  return glm::ceil(Vec2(typeset->width, height) - rounding);
}

int TextLayout::LineCount() const { return static_cast<int>(typeset->lines.size()); }

void TextLayout::Draw(Painter& painter, const Rect& box, Color color, float zoom) const {
  const float em = style.size * zoom;
  if (!(em >= 1) || !IsFinite(box.Size())) return;

  const bool isIcon = style.weight == FontWeight::Icons;
  const LineMetrics metrics = MetricsOf(style);
  const GlyphAtlas::Look look{style.size, zoom, !isIcon, color};
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  // Generous, since a glyph reaches out of its line and far from its pen.
  const Rect reach = painter.Clip().Grown(3 * em);

  const float linesAbove = static_cast<float>(LineCount() - 1) / 2;
  float baseline = box.Center().y + (linesAbove * metrics.height - metrics.capHeight / 2) * em;
  for (const ShapedLine& line : typeset->lines) {
    const float left = box.min.x + (box.Size().x - line.width * zoom) * ShareBefore(style.align);
    const Vec2 start = glm::round(Vec2(left, baseline));
    for (const PlacedGlyph& glyph : line.glyphs) {
      const Vec2 pen = start + glyph.position * zoom;
      if (reach.Contains(pen)) atlas.Draw(painter, *glyph.font, glyph.index, pen, look);
    }
    baseline -= metrics.height * em;
  }
}

void TextLayout::Draw(Painter& painter, Vec2 lowerLeft, Color color) const {
  Draw(painter, Rect::FromSize(lowerLeft, Size()), color);
}

float TextLayout::CaretOffset(int character) const {
  const std::vector<float>& carets = typeset->lines.front().carets;
  return carets[std::clamp(character, 0, static_cast<int>(carets.size()) - 1)];
}

int TextLayout::CharacterAt(float offset) const {
  const std::vector<float>& carets = typeset->lines.front().carets;
  // From the end, so that a letter is not parted from the marks that share its caret.
  const auto nearest = std::ranges::min_element(carets.rbegin(), carets.rend(), {},
                                                [offset](float x) { return std::abs(x - offset); });
  return static_cast<int>(carets.rend() - nearest) - 1;
}

}  // namespace kastrell
