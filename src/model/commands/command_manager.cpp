/*
 * Keeps the undo history as one list split at `done`: steps before it are in force, those after it
 * can be redone. Record compares a snapshot with the present, folds in the steps made since and
 * appends the result. Serials only rise, so steps are found by binary search, and an index from
 * unit to serials lets ForgetPart touch only the steps that name the unit.
 */
#include "model/commands/command_manager.h"

#include <algorithm>

namespace kastrell {
namespace {

using Steps = std::vector<std::shared_ptr<PartsStep>>;

int SerialOf(const std::shared_ptr<PartsStep>& step) { return step->serial; }

/// The step of that serial in `steps`, which are in the order recorded.
Steps::iterator FindStep(Steps& steps, int serial) {
  const auto found = std::ranges::lower_bound(steps, serial, {}, SerialOf);
  return found != steps.end() && (*found)->serial == serial ? found : steps.end();
}

}  // namespace

void CommandManager::RecordChangeSince(const PartsSnapshot& before) {
  EndEntry();
  Record(before);
}

void CommandManager::RecordEntry(const PartsSnapshot& before) {
  if (entry) {
    entry->start.Include(before);
  } else {
    entry = Entry{before, {}};
  }
  Record(entry->start);
}

void CommandManager::EndEntry() {
  if (entry) {
    // Steps put aside stay in the index until here, so that ForgetPart can still reach them.
    for (const auto& step : entry->undone) Unindex(*step);
  }
  entry.reset();
}

void CommandManager::Record(const PartsSnapshot& before) {
  const auto doneEnd = commandBuffer.begin() + static_cast<std::ptrdiff_t>(done);
  // The first step in force that is newer than the snapshot. If it was taken after step 4 and
  // steps 3 to 6 are in force, steps 5 and 6 are folded into the new one.
  const auto within =
      std::ranges::upper_bound(commandBuffer.begin(), doneEnd, before.TakenAfter(), {}, SerialOf);
  PartsSnapshot start = before;
  for (auto step = within; step != doneEnd; ++step) start.Include((*step)->Before());

  const PartsSnapshot now = start.Retaken();
  PartsSnapshot changedFrom = start.DifferingFrom(now);
  // Leaving before DropUndone is what keeps the undone steps.
  if (changedFrom.IsEmpty() && within == doneEnd) return;
  Erase(within, doneEnd);
  if (changedFrom.IsEmpty() && entry) {
    // Back where the entry began: what it put aside can be redone again.
    std::ranges::move(entry->undone, std::back_inserter(commandBuffer));
    entry->undone.clear();
    return;
  }
  // Must come before the new step is added, which would otherwise land behind the undone ones.
  DropUndone();
  if (!changedFrom.IsEmpty()) {
    commandBuffer.push_back(std::make_shared<PartsStep>(std::move(changedFrom),
                                                        now.DifferingFrom(start), ++stepsRecorded));
    Index(*commandBuffer.back());
  }
  done = commandBuffer.size();
}

void CommandManager::DropUndone() {
  const auto doneEnd = commandBuffer.begin() + static_cast<std::ptrdiff_t>(done);
  // A redo after a new step would set units as they stood before it, which the build never had.
  if (!entry) return Erase(doneEnd, commandBuffer.end());
  std::move(doneEnd, commandBuffer.end(), std::back_inserter(entry->undone));
  commandBuffer.erase(doneEnd, commandBuffer.end());
}

void CommandManager::Index(const PartsStep& step) {
  for (const auto& named : step.Before().Entries())
    stepsNaming[named.object].push_back(step.serial);
}

void CommandManager::Unindex(const PartsStep& step) {
  for (const auto& named : step.Before().Entries()) {
    const auto serials = stepsNaming.find(named.object);
    if (serials == stepsNaming.end()) continue;
    std::erase(serials->second, step.serial);
    if (serials->second.empty()) stepsNaming.erase(serials);
  }
}

void CommandManager::Erase(Steps::iterator first, Steps::iterator last) {
  for (auto step = first; step != last; ++step) Unindex(**step);
  const auto doneEnd = commandBuffer.begin() + static_cast<std::ptrdiff_t>(done);
  // Only erased steps that were in force lower the count. With 3 of 5 in force, erasing indices 1
  // to 3 takes away 2 and leaves 1.
  done -= static_cast<size_t>(std::max<std::ptrdiff_t>(0, std::min(last, doneEnd) - first));
  commandBuffer.erase(first, last);
}

void CommandManager::RemoveCommand(const ICommand& command) {
  const auto found =
      std::ranges::find_if(commandBuffer, [&](const auto& step) { return step.get() == &command; });
  if (found != commandBuffer.end()) Erase(found, found + 1);
}

void CommandManager::ForgetPart(Object& part) {
  const auto named = stepsNaming.find(Ref(&part));
  if (named == stepsNaming.end()) return;
  // Taken out of the index first, because Erase changes the index while this loop runs.
  const std::vector<int> serials = std::move(named->second);
  stepsNaming.erase(named);
  for (const int serial : serials) {
    if (const auto step = FindStep(commandBuffer, serial); step != commandBuffer.end()) {
      if ((*step)->Forget()) Erase(step, step + 1);
    } else if (entry) {
      const auto aside = FindStep(entry->undone, serial);
      if (aside != entry->undone.end() && (*aside)->Forget()) entry->undone.erase(aside);
    }
  }
}

void CommandManager::StepThroughCommands(bool back) {
  EndEntry();
  if (back && done > 0) {
    // With 3 steps in force this undoes index 2 and leaves 2; a redo then starts at index 2 again.
    commandBuffer[--done]->Undo();
  } else if (!back && done < commandBuffer.size()) {
    commandBuffer[done++]->Redo();
  }
}

}  // namespace kastrell
