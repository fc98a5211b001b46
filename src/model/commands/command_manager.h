#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "model/commands/i_command.h"
#include "model/parts_snapshot.h"

namespace kastrell {

/// The undo history: a list that only grows at its end, and a cursor. Undone commands stay in it.
class CommandManager final : public Service<CommandManager> {
 public:
  const std::vector<std::shared_ptr<ICommand>>& Commands() const { return commandBuffer; }

  /// The change has already been made: the command is not executed.
  void AddCommand(std::shared_ptr<ICommand> command);
  /// Records one step of what differs now from `before`, taken when the change began. A change
  /// that left everything as it was is no step.
  void RecordChangeSince(const PartsSnapshot& before);
  void RemoveCommand(const ICommand& command);
  /// Puts `replacement` where `command` stands, if it still does. The cursor stays.
  void ReplaceCommand(const ICommand& command, std::shared_ptr<ICommand> replacement);
  /// One undo or redo. At either end it repeats the last step, which changes nothing.
  void StepThroughCommands(bool back);

 private:
  void ClampCursor();

  std::vector<std::shared_ptr<ICommand>> commandBuffer;
  int commandIndex = 0;
  int lastIndex = 0;  ///< The command that the last step or addition concerned.
  bool wasLastActionRedo = false;
};

}  // namespace kastrell
