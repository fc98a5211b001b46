#pragma once

#include "engine/ui/button.h"

namespace kastrell {

/// On a pop-up or dialog: Escape presses its close or Cancel control while it is the topmost one,
/// so that the key does exactly what that control does.
class Dismisser final : public Component {
 public:
  Ref<Button> control;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  /// Shown, not closing and with its control at hand.
  bool IsOpen() const;
};

}  // namespace kastrell
