/*
 * Builds the colour picker's card and hands its parts to one ColorPicker component on that card.
 * Under the title bar, the body holds the colour areas beside an empty column for the caller, with
 * the footer below. The footer's buttons call the picker's own Cancel and Confirm.
 */
#include "scenes/widgets/color_picker_widget.h"

#include "engine/ui/dismisser.h"
#include "scenes/widgets/text_field.h"
#include "scenes/widgets/widgets.h"

namespace kastrell {
namespace {

using Kind = ColorArea::Kind;

constexpr float areaWidth = 248;
constexpr float barHeight = 18;
constexpr float extrasWidth = 204;

ColorArea& Area(Object& parent, std::string name, Kind kind, Vec2 size) {
  return Paint(AddElement(parent, std::move(name), Anchor::Center, size).Add<ColorArea>(kind),
               Role::Panel);
}

void AddFooter(Object& body, ColorPicker& picker) {
  Object& footer = Box(body, "Footer", Row{.gap = metrics::gap});
  picker.sample = Area(footer, "Sample", Kind::Sample, {56, metrics::controlHeight});
  RectOf(TextLabel(footer, "Hex Sign", "#", {.role = Role::SoftText, .align = Align::End}))
      .SetSize({16, 0});
  picker.hexField = TextField(footer, "Hex", "RRGGBBAA", 112);
  picker.hexField->selectsAllOnFocus = true;
  // Eight digits and one character more, so a pasted value with a leading "#" still fits.
  picker.hexField->characterLimit = 9;
  Spacer(footer);

  Button& cancel = TextButton(footer, "Cancel");
  Button& done = PrimaryButton(footer, "Done");
  cancel.OnClick.Subscribe(picker, &ColorPicker::Cancel);
  picker.Owner().Add<Dismisser>().control = cancel;
  done.OnClick.Subscribe(picker, &ColorPicker::Confirm);
  // The two buttons and the gap between them add up to extrasWidth. Pushed right by the spacer,
  // they line up with the extras column above.
  RectOf(cancel).size.x = RectOf(done).size.x = (extrasWidth - metrics::gap) / 2;
}

}  // namespace

ColorPickerParts ColorPickerWidget(Object& parent) {
  Object& card = Box(parent, "Picker", Anchor::Center, Column{});
  PanelFace(card);
  auto& picker = card.Add<ColorPicker>();
  // The title starts empty and is kept for the picker to set. The lookup depends on the name
  // "Title" given in TitleBar.
  picker.titleLabel = TitleBar(card, "").FindDescendant("Title")->Get<Label>();

  Object& body = Box(card, "Body", Column{.gap = 20, .padding = 20});
  // The columns need 248 + 24 + 204 = 476 units, and the body's padding makes the card 516 wide.
  Object& columns = Box(body, "Columns", Row{.gap = 24, .align = Align::Stretch});
  Object& areas = Box(columns, "Areas", Column{.gap = 16});
  picker.shadeArea = Area(areas, "Shade", Kind::Shade, {areaWidth, 176});
  picker.hueArea = Area(areas, "Hue", Kind::Hue, {areaWidth, barHeight});
  picker.alphaArea = Area(areas, "Alpha", Kind::Alpha, {areaWidth, barHeight});
  Object& extras = Box(columns, "Extras", Column{.gap = metrics::gap});
  // An empty column would shrink to nothing, so its width is fixed.
  RectOf(extras).SetSize({extrasWidth, 0});

  AddFooter(body, picker);
  return {picker, extras};
}

}  // namespace kastrell
