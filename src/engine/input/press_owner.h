#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/input/press_gesture.h"

namespace kastrell {

/// Gives each press of the left button to exactly one gesture, and ends it through that gesture
/// alone. The press belongs to the pointer that began it, the mouse or a finger (see Input). One
/// that begins on the interface, or that a second finger or Escape has cancelled, belongs to no
/// gesture up to its release.
class PressOwner final : public Service<PressOwner> {
 public:
  void Add(PressGesture& gesture, PressGesture::Rank rank);
  void Remove(const PressGesture& gesture);

  /// Once a frame, before anything else on the canvas reads the pointer.
  void Update(bool isPressOnUi);
  /// Cancels the gesture that holds the press, if any; the rest of the press goes to none.
  void Cancel();
  bool IsHeldBy(const PressGesture& gesture) const { return owner == &gesture; }

 private:
  struct Candidate {
    PressGesture* gesture;
    PressGesture::Rank rank;
  };

  void Begin(bool isPressOnUi);

  std::vector<Candidate> candidates;  ///< By rank.
  PressGesture* owner = nullptr;
};

}  // namespace kastrell
