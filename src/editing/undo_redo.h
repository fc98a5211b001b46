#pragma once

#include "engine/core/component.h"

namespace kastrell {

class Button;

/// Steps through the history with two buttons.
class UndoRedo final : public Component {
 public:
  Ref<Button> undoButton;
  Ref<Button> redoButton;

 private:
  void OnStart() override;
};

}  // namespace kastrell
