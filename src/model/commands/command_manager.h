#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "model/commands/parts_step.h"

namespace kastrell {

/// The undo history: the steps done, then those undone, which a new step drops. Each step sets the
/// parts it names as they stood, so undo and redo only ever go to an arrangement the build had.
class CommandManager final : public Service<CommandManager> {
 public:
  const std::vector<std::shared_ptr<PartsStep>>& Commands() const { return commandBuffer; }

  /// Records one step of what differs now from `before`, taken when the change began. A change
  /// that left everything as it was is no step. Steps recorded since `before` was taken, such as
  /// that of a click which ended a drag, become part of this one: a gesture is undone at once.
  void RecordChangeSince(const PartsSnapshot& before);
  int StepsRecorded() const { return stepsRecorded; }
  /// The steps in force, which undo can take back.
  size_t StepsDone() const { return done; }
  void RemoveCommand(const ICommand& command);
  /// Takes a part that is gone out of every step. A step left with no part goes.
  void ForgetPart(const Object& part);
  /// One undo or redo. At either end it changes nothing.
  void StepThroughCommands(bool back);

 private:
  std::vector<std::shared_ptr<PartsStep>> commandBuffer;
  size_t done = 0;  ///< The steps in force, from the first; the rest have been undone.
  int stepsRecorded = 0;
};

}  // namespace kastrell
