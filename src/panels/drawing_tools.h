#pragma once

#include "drawing/draw_object_manager.h"
#include "drawing/stroke_gesture.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "model/selection_manager.h"

namespace kastrell {

/// The drawing toolbar: Draw and Stop, the choice of tool, the line width and the colour.
class DrawingTools final : public Component {
 public:
  Ref<DrawObjectManager> drawObjectManager;
  Ref<Button> drawButton;
  Ref<Label> drawButtonImage;
  Ref<Label> drawButtonText;
  Ref<Dropdown> toolDropDown;         ///< In the order of ShapeKind.
  Ref<InputField> lineThicknessText;  ///< The width in hundredths.
  Ref<Slider> lineThicknessSlider;
  Ref<Button> lineThicknessMinusBtn;
  Ref<Button> lineThicknessPlusBtn;
  Ref<Button> colorButton;
  Template ColorPickerTemplate;
  Event<bool> OnDrawingModeChanged;

  bool IsDrawing() const { return isDrawing; }
  void SetIsDrawing(bool value);
  void OpenColorPickerPopUpForDrawingOutline();

  static void OnPointerDown(const PointerEvent& event);
  static void OnPointerUp(const PointerEvent& event);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void AfterUpdate() override;

  void OnDrawButtonClicked() { SetIsDrawing(!isDrawing); }
  void StartChosenTool() const;
  void OnLineThicknessTextChange(const std::string& text) const;
  void OnLineThicknessSliderChange(float width) const;
  void StepThickness(float step) const;
  /// The selected shape's width and colour, else those that the next shape is drawn with.
  void ShowValuesInForce();
  void ColorUpdating(Color color) const;
  void ShowWidth(float width) const;
  Color& ShownColor() const;

  StrokeGesture stroke;
  bool isDrawing = false;
  /// Set by selection changes; a band selects hundreds of units in one frame.
  bool areShownValuesStale = false;
  Ref<SelectableUnit> shownShape;  ///< Null when the values are those of the next shape.
};

}  // namespace kastrell
