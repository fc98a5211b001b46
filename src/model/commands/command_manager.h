#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/service.h"
#include "model/commands/parts_step.h"

namespace kastrell {

/// The undo history: the steps done, then those undone, which a new step drops. Each step sets the
/// units it names as they stood, so undo and redo only ever go to an arrangement the build had.
/// It alone decides what a step is: whether anything changed, which changes make one step, and
/// which steps go.
class CommandManager final : public Service<CommandManager> {
 public:
  const std::vector<std::shared_ptr<PartsStep>>& Commands() const { return commandBuffer; }

  /// Records one step of what differs now from `before`, taken when a gesture began. A gesture
  /// that left everything as it was is no step, and the undone steps stay to be redone. Steps
  /// recorded since `before` was taken, such as that of a click which ended a drag, become part of
  /// this one: a gesture is undone at once. It ends any entry under way.
  void RecordChangeSince(const PartsSnapshot& before);
  /// Records a change that an entry made since `before`, such as a number typed or slid. Until the
  /// entry ends, its changes make one step, from where the units stood before the first of them;
  /// an entry that comes back there, as typing a number that was already shown does on its way, is
  /// no step and leaves the undone steps to be redone.
  void RecordEntry(const PartsSnapshot& before);
  /// Ends the entry under way, so that the next change is a step of its own. A gesture recorded and
  /// an undo or redo end it too.
  void EndEntry();

  int StepsRecorded() const { return stepsRecorded; }
  /// The steps in force, which undo can take back.
  size_t StepsDone() const { return done; }
  void RemoveCommand(const ICommand& command);
  /// Takes a unit that is going out of the steps that hold it, at the cost of those steps alone.
  /// A step left with no unit goes.
  void ForgetPart(Object& part);
  /// One undo or redo. At either end it changes nothing.
  void StepThroughCommands(bool back);

 private:
  using Steps = std::vector<std::shared_ptr<PartsStep>>;

  /// What an entry under way began from, and the undone steps that its step has put aside.
  struct Entry {
    PartsSnapshot start;
    Steps undone;
  };

  void Record(const PartsSnapshot& before);
  void Index(const PartsStep& step);
  void Unindex(const PartsStep& step);
  /// Takes the steps out of the history and out of the index.
  void Erase(Steps::iterator first, Steps::iterator last);
  /// Drops the undone steps for a new one: for good, or aside while an entry is under way, as it
  /// may yet come back to where it began.
  void DropUndone();

  Steps commandBuffer;  ///< In the order recorded, so by serial.
  size_t done = 0;      ///< The steps in force, from the first; the rest have been undone.
  int stepsRecorded = 0;
  std::optional<Entry> entry;
  /// The serials of the steps that name each unit.
  std::unordered_map<Ref<Object>, std::vector<int>> stepsNaming;
};

}  // namespace kastrell
