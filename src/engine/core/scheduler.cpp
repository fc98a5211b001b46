/*
 * Drives coroutines from wait to wait: Step resumes the innermost one, and a Wait reached on the
 * way calls Suspend, which notes in the current entry the phase and condition for going on. Resume
 * tests that condition in the matching phase.
 */
#include "engine/core/scheduler.h"

#include "engine/core/guarded.h"

namespace kastrell {

void Scheduler::Start(const Trackable& owner, Task task) {
  // Read first, as moving the task empties its handle.
  const std::coroutine_handle<> first = task.handle;
  Step(*tasks.emplace_back(new Running{owner.LifeToken(), std::move(task), first}));
}

void Scheduler::Resume(Phase phase) {
  // Tasks started from here have just had their step.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Running& running = *tasks[i];
    if (running.HasEnded() || running.phase != phase) continue;
    Guarded([&] {
      if (running.isOver()) Step(running);
    });
  }
}

void Scheduler::DropEnded() {
  std::erase_if(tasks, [](const auto& running) { return running->HasEnded(); });
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, Phase phase,
                        std::function<bool()> isOver) {
  current->waiting = waiting;
  current->phase = phase;
  current->isOver = std::move(isOver);
}

void Scheduler::Step(Running& running) {
  // Restored afterwards, since a resumed task may start another, which nests a second Step in this
  // one.
  Running* outer = std::exchange(current, &running);
  running.waiting.resume();
  current = outer;
  Guarded([&] { running.task.await_resume(); });
}

}  // namespace kastrell
