#pragma once

#include <optional>

#include "model/commands/change_position.h"

namespace kastrell {

/// A resize or a turn, together with the move that came with it.
class GestureCommand : public ICommand {
 public:
  /// `startPosition` is where the object stood before; it must now stand where the gesture left it.
  GestureCommand(Object& objectToChange, Vec3 originalValue, Vec3 newValue,
                 std::optional<Vec3> startPosition = {})
      : objectToChange(objectToChange), originalValue(originalValue), newValue(newValue) {
    if (startPosition)
      move.emplace(objectToChange, *startPosition, objectToChange.transform.Position());
  }

  void Execute() final {}

  void Undo() final {
    Apply(objectToChange->transform, originalValue);
    if (move) move->Undo();
  }

  void Redo() final {
    Apply(objectToChange->transform, newValue);
    if (move) move->Redo();
  }

 private:
  virtual void Apply(Transform& transform, Vec3 value) const = 0;

  Ref<Object> objectToChange;
  Vec3 originalValue;
  Vec3 newValue;
  std::optional<ChangePosition> move;
};

}  // namespace kastrell
