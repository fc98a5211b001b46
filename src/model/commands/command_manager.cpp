#include "model/commands/command_manager.h"

#include <algorithm>

#include "model/commands/parts_step.h"

namespace kastrell {

void CommandManager::AddCommand(std::shared_ptr<ICommand> command) {
  commandIndex = lastIndex = static_cast<int>(commandBuffer.size());
  commandBuffer.push_back(std::move(command));
}

void CommandManager::RecordChangeSince(const PartsSnapshot& before) {
  const PartsSnapshot now = before.Retaken();
  PartsSnapshot changedFrom = before.DifferingFrom(now);
  if (changedFrom.IsEmpty()) return;
  AddCommand(std::make_shared<PartsStep>(std::move(changedFrom), now.DifferingFrom(before)));
}

void CommandManager::RemoveCommand(const ICommand& command) {
  std::erase_if(commandBuffer, [&](const auto& each) { return each.get() == &command; });
  ClampCursor();
}

void CommandManager::ReplaceCommand(const ICommand& command,
                                    std::shared_ptr<ICommand> replacement) {
  const auto found =
      std::ranges::find_if(commandBuffer, [&](const auto& each) { return each.get() == &command; });
  if (found != commandBuffer.end()) *found = std::move(replacement);
}

void CommandManager::StepThroughCommands(bool back) {
  if (commandBuffer.empty()) return;
  const bool turnsAround = back == wasLastActionRedo;
  if (turnsAround) commandIndex = lastIndex;
  ClampCursor();
  lastIndex = commandIndex;
  ICommand& command = *commandBuffer[commandIndex];
  back ? command.Undo() : command.Redo();
  commandIndex += back ? -1 : 1;
  ClampCursor();
  wasLastActionRedo = !back;
}

void CommandManager::ClampCursor() {
  commandIndex = std::max(0, std::min(commandIndex, static_cast<int>(commandBuffer.size()) - 1));
}

}  // namespace kastrell
