/*
 * Builds text labels, icons and pictures, each on an element of its own. Labels take their colour
 * from a role through Paint, while a picture is left unpainted.
 */
#include "scenes/widgets/labels.h"

namespace kastrell {

Label& TextLabel(Object& parent, std::string name, std::string text, const TextLook& look) {
  TextStyle style{.size = look.size, .weight = look.weight};
  // Align::Start needs no case, as the style's default alignment is left in place.
  if (look.align == Align::Center) style.align = TextAlign::Center;
  if (look.align == Align::End) style.align = TextAlign::Right;
  if (look.wraps) style.overflow = TextOverflow::Wrap;
  return Paint(AddElement(parent, std::move(name)).Add<Label>(std::move(text), style), look.role);
}

Label& IconLabel(Object& parent, Icon icon, float size, Role role) {
  // One size serves as both the square's side and the icon's font size.
  return Paint(AddElement(parent, "Icon", Anchor::Center, Vec2(size)).Add<Label>(icon, size), role);
}

Image& Picture(Object& parent, std::string name, Vec2 size) {
  const Anchor& anchor = size == Vec2(0) ? Anchor::Fill : Anchor::Center;
  auto& image = AddElement(parent, std::move(name), anchor, size).Add<Image>();
  image.isPicture = true;
  image.takesHits = false;
  return image;
}

}  // namespace kastrell
