#pragma once

#include "engine/ui/control.h"

namespace kastrell {

/// A control that reports clicks.
class Button final : public Control {
 public:
  Event<> OnClick;

  /// As the user would: nothing happens while it is hidden or not interactable.
  void Click() {
    if (IsRunning()) Press();
  }
  /// As its shortcut does: a click that also reaches it while its panel is hidden.
  void Press() {
    if (IsInteractable()) OnClick.Raise();
  }

 private:
  void OnPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace kastrell
