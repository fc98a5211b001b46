#pragma once

#include "model/hinge.h"

namespace kastrell {

/// Flips open about its hinge.
class DustCover final : public Hinge {
 public:
  bool isOpen = false;

  void Interact() override;
  bool IsOpen() const { return isOpen; }
  void OpenCover();
  void CloseCover();
};

}  // namespace kastrell
