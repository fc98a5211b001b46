#pragma once

#include "engine/ui/control.h"

namespace kastrell {

/// Picks a number from a range by a knob on a horizontal track.
class Slider final : public Control {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<UiRect> track;  ///< The knob's way, and the parent of the next two.
  Ref<UiRect> fill;
  Ref<UiRect> knob;
  Event<float> OnValueChanged;

  float Value() const { return value; }
  /// Kept within the range. Notifies only of a change.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);

 private:
  void AfterUpdate() override;
  bool TakesDrag() const override { return true; }
  void OnPointerPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float value = 0;
};

}  // namespace kastrell
