#pragma once

#include <functional>

#include "engine/core/roster.h"
#include "engine/ui/button.h"

namespace kastrell {

/// On a pop-up or dialog: Escape presses its close or Cancel control while it is the topmost one,
/// so that the key does exactly what that control does.
class Dismisser final : public Component, public RosterPlace {
 public:
  Ref<Button> control;
  /// In place of a control, for what closes without one, such as a dropdown's list.
  std::function<void()> close;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// Shown, not closing and with its control or its close at hand.
  bool IsOpen() const;
};

}  // namespace kastrell
