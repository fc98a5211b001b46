#pragma once

#include <optional>

#include "engine/core/component.h"
#include "model/i_interactable.h"

namespace kastrell {

/// Swings backwards about its hinge.
class FoldingGrip final : public Component, public IInteractable {
 public:
  bool isFolded = false;
  /// The world rotation the grip had when it last folded, so that unfolding it keeps any turn
  /// given to its weapon before then.
  std::optional<Quat> defaultRotation;

  void Interact() override;

 private:
  void FoldGrip();
  void UnFoldGrip();
};

}  // namespace kastrell
