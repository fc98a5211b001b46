/*
 * Keeps both ends of a move as absolute world positions, so repeating an undo or redo does not
 * shift the object further.
 */
#pragma once

#include "engine/core/object.h"
#include "model/commands/i_command.h"

namespace kastrell {

/// A move between two world positions.
class ChangePosition final : public ICommand {
 public:
  // Making the command moves nothing, unlike ChangeLayer; only Execute does.
  ChangePosition(Object& objectToMove, Vec3 originalPosition, Vec3 newPosition)
      : objectToMove(objectToMove), originalPosition(originalPosition), newPosition(newPosition) {}

  void Execute() override { objectToMove->transform.SetPosition(newPosition); }
  void Undo() override { objectToMove->transform.SetPosition(originalPosition); }
  void Redo() override { Execute(); }

 private:
  Ref<Object> objectToMove;
  Vec3 originalPosition;
  Vec3 newPosition;
};

}  // namespace kastrell
