#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/task.h"
#include "engine/core/trackable.h"

namespace kastrell {

/// Keeps the started tasks and resumes them. A task ends with its owner; its failure is logged.
class Scheduler final : public Service<Scheduler> {
 public:
  enum class Phase : std::uint8_t { AfterUpdates, EndOfFrame };

  /// Runs the task up to its first wait.
  void Start(const Trackable& owner, Task task);
  void Resume(Phase phase);
  /// Frees the tasks that have finished or lost their owner.
  void DropEnded();

 private:
  friend class Wait;

  struct Running {
    std::shared_ptr<const Trackable::Life> owner;
    Task task;
    std::coroutine_handle<> waiting{};  ///< The innermost of the tasks that await each other.
    Phase phase = Phase::AfterUpdates;
    std::function<bool()> isOver{};

    bool HasEnded() const { return *owner != Trackable::Life::Alive || task.handle.done(); }
  };

  void Suspend(std::coroutine_handle<> waiting, Phase phase, std::function<bool()> isOver);
  void Step(Running& running);

  std::vector<std::unique_ptr<Running>> tasks;
  Running* current = nullptr;
};

}  // namespace kastrell
