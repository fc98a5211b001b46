/*
 * Builds the single-line input fields. Field makes the common frame with its background, optional
 * icon, text line and focus ring, and connects them to an InputField on the frame. The public
 * builders then set what differs, such as the placeholder, the alignment and the limits.
 */
#include "scenes/widgets/text_field.h"

#include "engine/ui/input_text.h"
#include "scenes/widgets/widgets.h"

namespace kastrell {
namespace {

Object& FocusRing(Object& frame) {
  Object& ring = AddElement(frame, "Focus Ring", Anchor::Fill);
  // The ring covers the frame without taking a place in its row. It lets the pointer through, so
  // that a click still reaches the field.
  RectOf(ring).ignoresLayout = true;
  Outline(Background(ring, Role::Clear, metrics::controlRadius), Role::Accent, 2).takesHits = false;
  ring.SetActive(false);
  return ring;
}

InputField& Field(Object& parent, std::string name, float width, float inset, Icon icon) {
  Object& frame = Box(parent, std::move(name), Row{.gap = 6, .padding = {inset, 0}});
  RectOf(frame).SetSize({width, metrics::controlHeight});
  // A column stretches it across by itself, where growing would make it taller.
  const UiLayout* layout = parent.Get<UiLayout>();
  // Only a width of 0 in a row makes the field grow. A given width is kept.
  if (width == 0 && layout && std::holds_alternative<Row>(layout->arrangement)) {
    RectOf(frame).SetGrow();
  }
  Outline(Background(frame, Role::Field, metrics::controlRadius));
  if (icon != Icon::None) IconLabel(frame, icon, metrics::smallIconSize, Role::FaintText);

  Object& line = AddElement(frame, "Text", Anchor::Center, {0, metrics::controlHeight});
  // The text line takes the room that the icon and the padding leave.
  RectOf(line).SetGrow();
  auto& view = Paint(line.Add<InputText>(), Role::Text);

  auto& field = frame.Add<InputField>();
  field.view = view;
  // The ring is added after the text, which makes it the frame's last child. It stays inactive
  // until the field is focused.
  field.focusRing = FocusRing(frame);
  field.style = {.size = metrics::bodyText, .weight = FontWeight::Medium};
  return field;
}

}  // namespace

InputField& TextField(Object& parent, std::string name, std::string placeholder, float width) {
  InputField& field = Field(parent, std::move(name), width, 12, Icon::None);
  field.placeholder = std::move(placeholder);
  return field;
}

InputField& SearchField(Object& parent, std::string name, std::string placeholder, float width) {
  InputField& field = Field(parent, std::move(name), width, 10, Icon::Search);
  field.placeholder = std::move(placeholder);
  return field;
}

InputField& NumberField(Object& parent, std::string name, float width) {
  // The small inset leaves more of a narrow field for digits.
  InputField& field = Field(parent, std::move(name), width, 5, Icon::None);
  field.style.align = TextAlign::Center;
  field.characterLimit = 16;
  // A long number cut short is another number.
  field.cutsPastes = false;
  field.selectsAllOnFocus = true;
  return field;
}

}  // namespace kastrell
