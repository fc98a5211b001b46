/*
 * Ties the toolbar's controls to the drawing settings, the draw object manager and the selection.
 * Waking subscribes to the controls, and the start adds the stroke gesture and listens to the
 * selection. The slider and the text box both set the line width, each updating the other without
 * a notification so that they do not call each other in turn. Selection changes only mark the
 * shown values as stale, and AfterUpdate then refreshes them.
 */
#include "panels/drawing_tools.h"

#include <fmt/core.h>

#include <utility>

#include "drawing/drawing_settings.h"
#include "engine/core/text.h"
#include "engine/gfx/line_renderer.h"
#include "engine/input/press_owner.h"
#include "engine/ui/image.h"
#include "model/i_drawable.h"
#include "model/part_functions.h"
#include "model/settings_manager.h"
#include "panels/color_picker_popup.h"

namespace kastrell {
namespace {

// A width of 0.05 is shown as 5, and a typed 5 gives 0.05.
constexpr float hundredths = 100;

void LogPointer(std::string_view prefix, const PointerEvent& event) {
  Log::Info(fmt::format("{}({}, {})", prefix, event.position.x, event.position.y));
}

/// The drawn shape that was selected last, if any.
SelectableUnit* SelectedShape() {
  SelectableUnit* shape = nullptr;
  for (const auto& unit : SelectionManager::Instance().SelectedUnits) {
    if (unit && unit->Get<IDrawable>()) shape = unit.Get();
  }
  return shape;
}

/// A filled shape has none.
std::optional<float> WidthOf(const SelectableUnit& shape) {
  // Without a line the drawable is asked, so the shape must have an IDrawable, as one from
  // SelectedShape does.
  if (const auto* line = shape.Get<LineRenderer>()) return line->startWidth;
  return shape.Get<IDrawable>()->KeptWidth();
}

}  // namespace

void DrawingTools::SetIsDrawing(bool value) {
  if (std::exchange(isDrawing, value) == value) return;
  PressOwner::Instance().Cancel();
  drawButtonImage->SetIcon(value ? Icon::Stop : Icon::Draw);
  drawButtonText->SetText(value ? "Stop" : "Draw");
  // Reads isDrawing, which was stored above, so this starts a tool on Draw and does nothing on
  // Stop.
  StartChosenTool();
  drawObjectManager->OnDrawingStatusChange(value);
  OnDrawingModeChanged.Raise(value);
}

void DrawingTools::OpenColorPickerPopUpForDrawingOutline() {
  std::vector<std::pair<Ref<SelectableUnit>, Color>> tints;
  for (const auto& unit : PartFunctions::Instance().GetAllSelecteUnits()) {
    if (const auto tint = unit->Tint()) tints.emplace_back(unit, *tint);
  }
  // The button may show a selected shape's colour rather than the drawing colour.
  const Color drawingColor = DrawingSettings::Instance().DrawingColor();
  // The captures are copies because the callback runs after this method has returned.
  const auto onChosen = [this, tints, drawingColor](Color color, bool wasCancelled) {
    if (!wasCancelled) return SettingsManager::Instance().SetDrawingColor(color);
    // With a blue shape selected and red as the drawing colour, the picker starts at blue, and its
    // edits overwrite the red. Cancelling therefore puts the red back here, before the shapes get
    // their tints.
    DrawingSettings::Instance().SetDrawingColor(drawingColor);
    // The shapes followed the picker, and may each have had a colour of their own.
    for (const auto& [unit, tint] : tints) {
      if (unit) unit->SetTint(tint);
    }
    // Comes last, as it reads the tints and the drawing colour just restored.
    ShowValuesInForce();
  };
  OpenColorPicker(ColorPickerTemplate, {.initial = ShownColor(),
                                        .title = "Choose Drawing Color",
                                        .onChanged = [this](Color color) { ColorUpdating(color); },
                                        .onChosen = onChosen,
                                        .showsCanvas = true,
                                        .logsRefusal = false});
}

void DrawingTools::OnPointerDown(const PointerEvent& event) { LogPointer("DOWN!: ", event); }

void DrawingTools::OnPointerUp(const PointerEvent& event) { LogPointer("UP!: ", event); }

void DrawingTools::OnWake() {
  drawButton->OnClick.Subscribe(*this, &DrawingTools::OnDrawButtonClicked);
  lineThicknessText->OnValueChanged.Subscribe(*this, &DrawingTools::OnLineThicknessTextChange);
  // Text that is no number is ignored while it is typed, and replaced by the value in force when
  // the edit ends.
  lineThicknessText->OnEndEdit.Subscribe(*this, [this](const std::string& text) {
    if (!ParsePlainDecimal(text)) ShowValuesInForce();
  });
  lineThicknessSlider->OnValueChanged.Subscribe(*this, &DrawingTools::OnLineThicknessSliderChange);
  lineThicknessMinusBtn->OnClick.Subscribe(*this, [this] { StepThickness(-1); });
  lineThicknessPlusBtn->OnClick.Subscribe(*this, [this] { StepThickness(1); });
  toolDropDown->OnValueChanged.Subscribe(*this, &DrawingTools::StartChosenTool);
  colorButton->OnClick.Subscribe(*this, &DrawingTools::OpenColorPickerPopUpForDrawingOutline);
  drawObjectManager->OnDrawingEnd.Subscribe(*this, &DrawingTools::StartChosenTool);
}

void DrawingTools::OnStart() {
  // The gesture gets its manager before it is added, so that no press reaches it without one.
  stroke.manager = drawObjectManager;
  PressOwner::Instance().Add(stroke, PressGesture::Rank::Stroke);
  SelectionManager& selection = SelectionManager::Instance();
  // Only a drawn shape's coming, or the going of the one shown, changes what the toolbar shows.
  selection.OnPartSelected.Subscribe(*this, [this](const auto& args) {
    if (args.selectedPart->template Get<IDrawable>()) areShownValuesStale = true;
  });
  selection.OnPartDeselected.Subscribe(*this, [this](const auto& args) {
    if (args.deselectedPart == shownShape) areShownValuesStale = true;
  });
  ShowValuesInForce();
}

// The gesture is a member and goes with the toolbar, so it must be taken off the list first.
void DrawingTools::OnDestroy() { PressOwner::Instance().Remove(stroke); }

void DrawingTools::AfterUpdate() {
  if (std::exchange(areShownValuesStale, false)) ShowValuesInForce();
}

void DrawingTools::StartChosenTool() const {
  // Also runs on OnDrawingEnd, so that the chosen tool starts again for the next shape until Stop
  // is pressed.
  if (isDrawing) drawObjectManager->StartTool(static_cast<ShapeKind>(toolDropDown->Value()));
}

void DrawingTools::OnLineThicknessTextChange(const std::string& text) const {
  const auto typed = ParsePlainDecimal(text);
  if (!typed) return;
  // The text box is left alone here, so that typing is not rewritten midway.
  lineThicknessSlider->SetValueWithoutNotify(*typed / hundredths);
  DrawObjectManager::SetLineWidth(*typed / hundredths);
}

void DrawingTools::OnLineThicknessSliderChange(float width) const {
  ShowWidth(width);
  DrawObjectManager::SetLineWidth(width);
}

void DrawingTools::StepThickness(float step) const {
  // SetText notifies, unlike the call in ShowWidth, so OnLineThicknessTextChange does the rest:
  // plus turns 5 into 6, and the width becomes 0.06.
  if (const auto shown = ParsePlainDecimal(lineThicknessText->Text()))
    lineThicknessText->SetText(FormatFixed(*shown + step, 0));
}

void DrawingTools::ShowValuesInForce() {
  const DrawingSettings& settings = DrawingSettings::Instance();
  SelectableUnit* shape = SelectedShape();
  // Remembered so that only this shape's deselection marks the values as stale.
  shownShape = shape;
  ShownColor() = shape ? shape->Tint().value_or(settings.DrawingColor()) : settings.DrawingColor();
  ShowWidth(shape ? WidthOf(*shape).value_or(settings.LineWidth()) : settings.LineWidth());
}

void DrawingTools::ColorUpdating(Color color) const {
  ShownColor() = color;
  // Each edit goes to DrawingSettings at once, while SettingsManager is given only the colour
  // finally chosen.
  DrawingSettings::Instance().SetDrawingColor(color);
}

void DrawingTools::ShowWidth(float width) const {
  // Silent on both controls, or showing a selected shape's width would set it as the drawing
  // width.
  lineThicknessSlider->SetValueWithoutNotify(width);
  lineThicknessText->SetTextWithoutNotify(FormatFixed(width * hundredths, 0));
}

// The button's image itself holds the shown colour, so callers read and assign it through this
// reference.
Color& DrawingTools::ShownColor() const { return colorButton->Get<Image>()->color; }

}  // namespace kastrell
