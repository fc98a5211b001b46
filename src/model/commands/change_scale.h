#pragma once

#include "model/commands/gesture_command.h"

namespace kastrell {

/// A change of local scale.
class ChangeScale final : public GestureCommand {
 public:
  using GestureCommand::GestureCommand;

 private:
  void Apply(Transform& transform, Vec3 scale) const override { transform.SetLocalScale(scale); }
};

}  // namespace kastrell
