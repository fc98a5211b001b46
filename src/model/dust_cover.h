#pragma once

#include <optional>

#include "engine/core/component.h"
#include "model/i_interactable.h"

namespace kastrell {

/// Flips open about its hinge.
class DustCover final : public Component, public IInteractable {
 public:
  bool isOpen = false;
  /// The world rotation the cover had when it last opened, so that closing it keeps any turn
  /// given to its weapon before then.
  std::optional<Quat> defaultRotation;

  void Interact() override;
  bool IsOpen() const { return isOpen; }
  void OpenCover();
  void CloseCover();
};

}  // namespace kastrell
