#pragma once

#include "model/commands/gesture_command.h"

namespace kastrell {

/// A change of world rotation, in degrees.
class ChangeRotation final : public GestureCommand {
 public:
  using GestureCommand::GestureCommand;

 private:
  void Apply(Transform& transform, Vec3 angles) const override { transform.SetEulerAngles(angles); }
};

}  // namespace kastrell
