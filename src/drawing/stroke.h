#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/component.h"
#include "engine/input/press_gesture.h"
#include "engine/input/world_pointer.h"

namespace kastrell {

/// The presses of the left button that the PressOwner hands to a component, as one phase a frame,
/// for as long as the component runs. A press on the interface never comes; a second finger
/// makes the press a pinch, which is no stroke.
class Stroke final : public PressGesture {
 public:
  /// Dropped: the press was called off, by a second finger or Escape for one, and the stroke is
  /// to leave nothing behind.
  enum class Phase : std::uint8_t { None, Pressed, Held, Released, Dropped };

  explicit Stroke(const Component& component);
  Stroke(const Stroke&) = delete;
  Stroke& operator=(const Stroke&) = delete;
  ~Stroke() override;

  /// Call once a frame.
  Phase Advance();
  bool IsUnderWay() const { return isUnderWay; }

  bool Claim() override;
  bool Move() override;
  void Finish() override { phases.push_back(Phase::Released); }
  void Cancel() override { phases.push_back(Phase::Dropped); }

 private:
  const Component& component;
  /// Phases the owner has given and the component has yet to take: the owner may run before or
  /// after it in a frame.
  std::deque<Phase> phases;
  bool isUnderWay = false;
};

}  // namespace kastrell
