/*
 * Lays text out at the scale of its canvas and uses that same layout for measuring and drawing, so
 * lines break where the preferred size assumed. Any extra scale on the element is applied as a
 * zoom while painting.
 */
#include "engine/ui/label.h"

#include "engine/gfx/painter.h"
#include "engine/ui/canvas.h"

namespace kastrell {

Label::Label(std::string text, const TextStyle& style) : style(style), text(std::move(text)) {
  takesHits = false;
}

Label::Label(Icon icon, float size)
    : Label(IconText(icon), {size, FontWeight::Icons, TextAlign::Center, TextOverflow::Visible}) {}

void Label::SetText(std::string value) { text = std::move(value); }

void Label::SetIcon(Icon icon) { text = IconText(icon); }

void Label::Draw(Painter& painter, const Rect& area, float scale) {
  if (text.empty() || scale <= 0) return;
  // With a canvas scale of 2 and an element drawn at 3, zoom is 1.5 and a 300 pixel area is laid
  // out as 200.
  const float zoom = scale / CanvasScale();
  LayOut(area.Size().x / zoom).Draw(painter, area, color, zoom);
}

float Label::PreferredWidth() { return LayOut(TextLayout::unlimited).Size().x / CanvasScale(); }

float Label::PreferredHeight(float width) {
  const float scale = CanvasScale();
  return LayOut(width * scale).Size().y / scale;
}

float Label::CanvasScale() const {
  const Canvas* canvas = Owner().GetInParents<Canvas>();
  return canvas ? canvas->ScaleFactor() : 1;
}

TextLayout Label::LayOut(float pixelWidth) const {
  // Whole pixels, so that a width that went through canvas units still fits its own text.
  return {text, style.Scaled(CanvasScale()), std::round(pixelWidth)};
}

}  // namespace kastrell
