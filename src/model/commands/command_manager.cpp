#include "model/commands/command_manager.h"

#include <algorithm>

namespace kastrell {

void CommandManager::RecordChangeSince(const PartsSnapshot& before) {
  PartsSnapshot start = before;
  const auto within = std::ranges::find_if(
      commandBuffer, [&](const auto& step) { return step->serial > before.TakenAfter(); });
  for (auto step = within; step != commandBuffer.end(); ++step) start.Include((*step)->Before());
  commandBuffer.erase(within, commandBuffer.end());
  ClampCursor();
  lastIndex = std::min(lastIndex, commandIndex);

  const PartsSnapshot now = start.Retaken();
  PartsSnapshot changedFrom = start.DifferingFrom(now);
  if (changedFrom.IsEmpty()) return;
  commandIndex = lastIndex = static_cast<int>(commandBuffer.size());
  commandBuffer.push_back(std::make_shared<PartsStep>(std::move(changedFrom),
                                                      now.DifferingFrom(start), ++stepsRecorded));
}

void CommandManager::RemoveCommand(const ICommand& command) {
  std::erase_if(commandBuffer, [&](const auto& each) { return each.get() == &command; });
  ClampCursor();
}

void CommandManager::ForgetPart(const Object& part) {
  for (int index = static_cast<int>(commandBuffer.size()) - 1; index >= 0; --index) {
    PartsStep& step = *commandBuffer[index];
    step.Drop(part);
    if (!step.IsEmpty()) continue;
    commandBuffer.erase(commandBuffer.begin() + index);
    // The cursor keeps to the same steps, so that the next undo or redo is the one it was.
    if (index < commandIndex || (index == commandIndex && !wasLastActionRedo)) --commandIndex;
    if (index < lastIndex || (index == lastIndex && wasLastActionRedo)) --lastIndex;
  }
  ClampCursor();
  lastIndex = std::max(0, lastIndex);
}

void CommandManager::StepThroughCommands(bool back) {
  if (commandBuffer.empty()) return;
  const bool turnsAround = back == wasLastActionRedo;
  if (turnsAround) commandIndex = lastIndex;
  ClampCursor();
  lastIndex = commandIndex;
  PartsStep& step = *commandBuffer[commandIndex];
  back ? step.Undo() : step.Redo();
  commandIndex += back ? -1 : 1;
  ClampCursor();
  wasLastActionRedo = !back;
}

void CommandManager::ClampCursor() {
  commandIndex = std::max(0, std::min(commandIndex, static_cast<int>(commandBuffer.size()) - 1));
}

}  // namespace kastrell
