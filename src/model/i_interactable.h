#pragma once

namespace kastrell {

/// A part that moves when it is clicked.
class IInteractable {
 public:
  virtual ~IInteractable() = default;

  virtual void Interact() = 0;
};

}  // namespace kastrell
