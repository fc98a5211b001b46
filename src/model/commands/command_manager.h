#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "model/commands/parts_step.h"

namespace kastrell {

/// The undo history: a list of steps that only grows at its end, and a cursor. Undone steps stay
/// in it. Each step sets the parts it names as they stood, so undo and redo only ever go to an
/// arrangement the build had.
class CommandManager final : public Service<CommandManager> {
 public:
  const std::vector<std::shared_ptr<PartsStep>>& Commands() const { return commandBuffer; }

  /// Records one step of what differs now from `before`, taken when the change began. A change
  /// that left everything as it was is no step. Steps recorded since `before` was taken, such as
  /// that of a click which ended a drag, become part of this one: a gesture is undone at once.
  void RecordChangeSince(const PartsSnapshot& before);
  int StepsRecorded() const { return stepsRecorded; }
  void RemoveCommand(const ICommand& command);
  /// Takes a part that is gone out of every step. A step left with no part goes.
  void ForgetPart(const Object& part);
  /// One undo or redo. At either end it repeats the last step, which changes nothing.
  void StepThroughCommands(bool back);

 private:
  void ClampCursor();

  std::vector<std::shared_ptr<PartsStep>> commandBuffer;
  int commandIndex = 0;
  int lastIndex = 0;  ///< The step that the last undo, redo or addition concerned.
  bool wasLastActionRedo = false;
  int stepsRecorded = 0;
};

}  // namespace kastrell
