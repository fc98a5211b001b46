/*
 * Presses and drags turn the pointer's place on the track into a value, and AfterUpdate puts fill
 * and knob where the value is, so changed limits show as well.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace kastrell {

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  // Compares the value after clamping, so dragging on beyond an end raises nothing more.
  if (value != before) OnValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  // A track without width can give 0 / 0.
  if (std::isnan(newValue)) return;
  value = glm::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
}

void Slider::AfterUpdate() {
  const float range = maxValue - minValue;
  const float share = range > 0 ? std::clamp((value - minValue) / range, 0.f, 1.f) : 0;
  if (fill) fill->anchor.max.x = share;
  if (knob) knob->anchor.min.x = knob->anchor.max.x = share;
}

void Slider::OnPointerPress(const PointerEvent& event) {
  Control::OnPointerPress(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Rect& way = track->ScreenRect();
  SetValue(std::lerp(minValue, maxValue, (event.position.x - way.min.x) / way.Size().x));
}

}  // namespace kastrell
