#pragma once

#include <optional>

#include "engine/core/component.h"
#include "model/i_interactable.h"

namespace kastrell {

/// Swings backwards about its hinge.
class FoldingGrip final : public Component, public IInteractable {
 public:
  bool isFolded = false;
  std::optional<Quat> defaultRotation;  ///< Taken before the first frame, unless a load has set it.

  void Interact() override;

 private:
  void OnStart() override;
  void FoldGrip();
  void UnFoldGrip();
};

}  // namespace kastrell
