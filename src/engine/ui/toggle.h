#pragma once

#include "engine/ui/control.h"

namespace kastrell {

class ToggleGroup;

/// A control that each click switches on or off.
class Toggle final : public Control {
 public:
  Event<bool> OnValueChanged;
  /// For its look: raised by every change, also one without notification.
  Event<bool> OnShow;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  /// As the user would: nothing happens while it is hidden or not interactable.
  void Click() {
    if (IsRunning()) Press();
  }
  /// As its shortcut does: a click that also reaches it while its panel is hidden.
  void Press();

 private:
  friend class ToggleGroup;

  void OnPointerClick(const PointerEvent&) override { Click(); }
  void Set(bool value, bool notify);

  Ref<ToggleGroup> group;
  bool isOn = false;
};

}  // namespace kastrell
