/*
 * Builds the colour pop-up around a ready-made picker widget. The widget returns the picker and an
 * area for extras, where the swatch heading, its two buttons and the grid are placed.
 * ColorSwatches sits on the root and is given all of these, with the template for a single swatch.
 */
#include "scenes/color_picker_template.h"

#include "model/tags.h"
#include "panels/color_swatches.h"
#include "scenes/widgets/color_picker_widget.h"
#include "scenes/widgets/widgets.h"

namespace kastrell {
namespace {

void BuildSwatch(Object& swatch) {
  RectOf(swatch);
  auto& frame = swatch.Add<Image>(Color::clear, metrics::controlRadius);
  Outline(frame);
  swatch.Add<Button>();
  // The fill is a child of its own, so recolouring it leaves the outline and the button on the
  // frame untouched.
  Object& color = AddElement(swatch, "Color", Anchor::Fill, Vec2(-8));
  color.Add<Image>(Color::white, metrics::controlRadius / 2);
}

void BuildColorPicker(Object& root) {
  root.SetTag(Tags::colorPicker);
  RectOf(root).Place(Anchor::Fill);
  root.Add<Popup>();
  const auto [picker, extras] = ColorPickerWidget(root);

  auto& swatches = root.Add<ColorSwatches>();
  swatches.colorPickerScript = picker;
  swatches.addSwatchTemplate = {"Swatch", BuildSwatch};
  Object& heading = Box(extras, "Swatch Heading", Row{.gap = 2});
  TextLabel(heading, "Text", "Swatches", {.role = Role::SoftText});
  Spacer(heading);
  swatches.addSwatchButton = SmallButton(heading, Icon::Add, "Add Swatch");
  swatches.deleteSwatchButton = SmallButton(heading, Icon::Delete, "Delete Swatch");
  // Five cells and four gaps make a row of 5 × 36 + 4 × 4 = 196 units; a sixth swatch starts the
  // next row.
  swatches.swatchGridGrid = Box(extras, "Swatches", Grid{.cell = {36, 36}, .gap = 4, .columns = 5});
}

}  // namespace

Template ColorPickerTemplate() { return {"Color Picker", BuildColorPicker}; }

}  // namespace kastrell
