/*
 * Draws a field's text, or its placeholder while empty, and maps screen positions back to caret
 * positions. Unfocused text is shortened to the area; focused text is laid out whole and shifted
 * by scroll. PlaceText updates that scroll for drawing and for hit testing alike, so both agree on
 * where the line begins.
 */
#include "engine/ui/input_text.h"

#include <algorithm>

#include "engine/gfx/painter.h"
#include "engine/ui/ui_rect.h"

namespace kastrell {

int InputText::CharacterAt(Vec2 position) {
  const UiRect& rect = RectOf(*this);
  const TextLayout layout = WholeLine(rect.PixelsPerUnit());
  return layout.CharacterAt(position.x - PlaceText(layout, rect.ScreenRect()));
}

void InputText::Draw(Painter& painter, const Rect& area, float scale) {
  const auto drawShortened = [&](const std::string& text, Color ink) {
    TextLayout(text, content.style.Scaled(scale), area.Size().x).Draw(painter, area, ink);
  };
  if (content.text.empty()) drawShortened(content.placeholder, color.WithAlpha(color.a * 0.5f));
  if (content.isFocused) {
    DrawEditing(painter, area, scale);
  } else {
    drawShortened(content.text, color);
  }
}

TextLayout InputText::WholeLine(float scale) const {
  return {content.text, content.style.Scaled(scale)};
}

float InputText::PlaceText(const TextLayout& layout, const Rect& area) {
  const float room = std::max(area.Size().x, 0.f);
  const float spare = room - layout.Size().x;
  if (spare >= 0 || !content.isFocused) {
    scroll = 0;
    return area.min.x + std::max(spare, 0.f) * ShareBefore(content.style.align);
  }
  const float caret = layout.CaretOffset(content.caret);
  // The inner clamp brings the caret into the room, the outer one leaves no gap at either end.
  // With room 100, text 250 wide, caret at 180 and scroll 0, the result is 80.
  scroll = std::clamp(std::clamp(scroll, caret - room, caret), 0.f, -spare);
  return area.min.x - scroll;
}

void InputText::DrawEditing(Painter& painter, const Rect& area, float scale) {
  const TextLayout layout = WholeLine(scale);
  const Vec2 size = layout.Size();
  const Vec2 start(PlaceText(layout, area), area.Center().y - size.y / 2);
  const auto band = [&](float from, float to) {
    return Rect{start + Vec2(std::min(from, to), 0), start + Vec2(std::max(from, to), size.y)};
  };
  const float caret = std::round(layout.CaretOffset(content.caret));
  const float caretWidth = std::max(1.f, std::round(scale));

  // A caret at the far end of a full line lies just outside the area, so the clip is grown to
  // include it.
  painter.PushClip(area.Grown(caretWidth + 1));
  const bool hasSelection = content.caret != content.selectionAnchor;
  if (hasSelection) {
    painter.FillRect(band(caret, layout.CaretOffset(content.selectionAnchor)), selectionColor);
  }
  layout.Draw(painter, start, color);
  if (content.showsCaret && !hasSelection) painter.FillRect(band(caret, caret + caretWidth), color);
  painter.PopClip();
}

}  // namespace kastrell
