#pragma once

#include <cstdint>

namespace kastrell {

/// One thing a press on the canvas can become. The PressOwner offers each new press to its
/// gestures by rank; the first that claims it alone sees the press's moves and its end.
class PressGesture {
 public:
  /// The order in which a press is offered, the first rank first.
  enum class Rank : std::uint8_t { Stroke, Handle, Part, Band, Camera };

  virtual ~PressGesture() = default;

  /// Takes the press that began this frame, or declines it and changes nothing.
  virtual bool Claim() = 0;
  /// Every frame of the press after that of the claim while the button is held. False when the
  /// gesture may not go on, which cancels it.
  virtual bool Move() { return true; }
  /// The press is let go.
  virtual void Finish() = 0;
  /// A second finger, Escape or a change of tool: puts back what the gesture changed and records
  /// nothing.
  virtual void Cancel() = 0;
};

}  // namespace kastrell
