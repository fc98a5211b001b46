/*
 * Builds the drawing toolbar and hands its controls to the DrawingTools component on the bar.
 * Drawing and the tool rail exclude each other through click handlers, so the rail's buttons must
 * be made before this toolbar.
 */
#include "scenes/editor/drawing_toolbar.h"

#include "panels/drawing_tools.h"
#include "scenes/color_picker_template.h"
#include "scenes/widgets/text_field.h"
#include "scenes/widgets/widgets.h"

namespace kastrell {
namespace {

// Row i of the drop-down is the ShapeKind with value i, so the names must stay in the order of the
// enum.
std::vector<std::string> ToolNames() {
  std::vector<std::string> names(shapeKindCount);
  for (int i = 0; i < shapeKindCount; ++i)
    names[i] = ShapeEntry(static_cast<ShapeKind>(i)).partName;
  return names;
}

/// A stroke must not also drag a handle or the view, so drawing and the other tools take turns.
void TakeTurnsWithTools(DrawingTools& tools, const EditorLayout& layout) {
  // The button is copied out of the layout, which is gone by the time of a click. Clicking Select
  // also runs the handler below, which turns drawing off once more.
  tools.drawButton->OnClick.Subscribe(tools, [&tools, select = layout.selectToolButton] {
    if (!tools.IsDrawing()) select->Click();
  });
  for (const auto& button :
       {layout.selectToolButton, layout.scaleRotateToolButton, layout.panZoomButton}) {
    button->OnClick.Subscribe(tools, [&tools] { tools.SetIsDrawing(false); });
  }
}

}  // namespace

void AddDrawingToolbar(EditorLayout& layout) {
  RegisterShapeEntries();
  Object& bar = Panel(*layout.hud, "Drawing Toolbar", Anchor::TopLeft, Row{.gap = 6});
  // The bar hangs on the hud, not on the workspace, so the header's height has to be taken off
  // here.
  RectOf(bar).position = {108, -metrics::headerHeight - metrics::margin};
  layout.drawingToolbar = bar;

  auto& tools = bar.Add<DrawingTools>();
  tools.drawObjectManager = Object::Create("DrawObjectManager").Add<DrawObjectManager>();
  tools.ColorPickerTemplate = ColorPickerTemplate();

  Button& draw = TextButton(bar, "Draw", Icon::Draw);
  RectOf(draw).size.x = 92;
  tools.drawButton = draw;
  tools.drawButtonImage = draw.Owner().FindDescendant("Icon")->Get<Label>();
  tools.drawButtonText = draw.Owner().FindDescendant("Text")->Get<Label>();
  // Follows the mode, not the click, so the highlight also goes out when another tool ends the
  // drawing.
  tools.OnDrawingModeChanged.Subscribe(draw, [&draw](bool isOn) { ShowAsActive(draw, isOn); });

  tools.toolDropDown = DropdownBox(bar, "Drawing Tool", ToolNames(), 148);
  tools.lineThicknessMinusBtn = SmallButton(bar, Icon::Remove, "Thinner");
  tools.lineThicknessSlider = SliderBar(bar, "Line Width Slider", 0.01f, 1, 120);
  tools.lineThicknessPlusBtn = SmallButton(bar, Icon::Add, "Thicker");
  tools.lineThicknessText = NumberField(bar, "Line Width");
  tools.colorButton = ColorButton(bar, "Drawing Color", Color::black);
  TakeTurnsWithTools(tools, layout);
}

}  // namespace kastrell
