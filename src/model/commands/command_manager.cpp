#include "model/commands/command_manager.h"

#include <algorithm>

namespace kastrell {

void CommandManager::RecordChangeSince(const PartsSnapshot& before) {
  // A redo after a new step would set parts as they stood before it, which the build never had.
  commandBuffer.resize(done);
  PartsSnapshot start = before;
  const auto within = std::ranges::find_if(
      commandBuffer, [&](const auto& step) { return step->serial > before.TakenAfter(); });
  for (auto step = within; step != commandBuffer.end(); ++step) start.Include((*step)->Before());
  commandBuffer.erase(within, commandBuffer.end());

  const PartsSnapshot now = start.Retaken();
  PartsSnapshot changedFrom = start.DifferingFrom(now);
  if (!changedFrom.IsEmpty()) {
    commandBuffer.push_back(std::make_shared<PartsStep>(std::move(changedFrom),
                                                        now.DifferingFrom(start), ++stepsRecorded));
  }
  done = commandBuffer.size();
}

void CommandManager::RemoveCommand(const ICommand& command) {
  const auto found =
      std::ranges::find_if(commandBuffer, [&](const auto& step) { return step.get() == &command; });
  if (found == commandBuffer.end()) return;
  if (static_cast<size_t>(found - commandBuffer.begin()) < done) --done;
  commandBuffer.erase(found);
}

void CommandManager::ForgetPart(const Object& part) {
  for (size_t index = commandBuffer.size(); index-- > 0;) {
    PartsStep& step = *commandBuffer[index];
    step.Drop(part);
    if (step.IsEmpty()) RemoveCommand(step);
  }
}

void CommandManager::StepThroughCommands(bool back) {
  if (back && done > 0) {
    commandBuffer[--done]->Undo();
  } else if (!back && done < commandBuffer.size()) {
    commandBuffer[done++]->Redo();
  }
}

}  // namespace kastrell
