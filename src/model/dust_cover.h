#pragma once

#include <optional>

#include "engine/core/component.h"
#include "model/i_interactable.h"

namespace kastrell {

/// Flips open about its hinge.
class DustCover final : public Component, public IInteractable {
 public:
  bool isOpen = false;
  std::optional<Quat> defaultRotation;  ///< Taken before the first frame, unless a load has set it.

  void Interact() override;
  bool IsOpen() const { return isOpen; }
  void OpenCover();
  void CloseCover();

 private:
  void OnStart() override;
};

}  // namespace kastrell
