#pragma once

#include <optional>

#include "engine/core/component.h"
#include "model/i_interactable.h"

namespace kastrell {

/// Base of a moving part that swings out about its hinge and back: a dust cover, a folding grip.
/// It swings from its turn in the world, however it is grouped, so that it moves in line with its
/// weapon.
class Hinge : public Component, public IInteractable {
 public:
  /// The world rotation the part had when it last swung out, so that swinging back keeps any turn
  /// given to its weapon before then.
  std::optional<Quat> defaultRotation;

 protected:
  /// Turns the part to the world angles that `swung` makes of its world angles now.
  void SwingOut(Vec3 (*swung)(Vec3 worldAngles));
  void SwingBack();
};

}  // namespace kastrell
