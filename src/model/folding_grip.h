#pragma once

#include "model/hinge.h"

namespace kastrell {

/// Swings backwards about its hinge.
class FoldingGrip final : public Hinge {
 public:
  bool isFolded = false;

  void Interact() override;

 private:
  void FoldGrip();
  void UnFoldGrip();
};

}  // namespace kastrell
