/*
 * Builds each wait from a phase and a condition, which await_suspend hands to the scheduler.
 */
#include "engine/core/task.h"

#include "engine/core/frame_time.h"
#include "engine/core/scheduler.h"

namespace kastrell {

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  Scheduler::Instance().Suspend(
      waiting, isEndOfFrame ? Scheduler::Phase::EndOfFrame : Scheduler::Phase::AfterUpdates,
      std::move(isOver));
}

Wait NextFrame() {
  // The count is captured when the wait is made, so a check within the same frame fails.
  return Until([frame = FrameTime::FrameCount()] { return FrameTime::FrameCount() > frame; });
}

Wait EndOfFrame() {
  // The condition holds at once, so the phase alone decides.
  return {true, [] { return true; }};
}

Wait Seconds(float duration) {
  return Until([end = FrameTime::Now() + duration] { return FrameTime::Now() >= end; });
}

Wait Until(std::function<bool()> condition) { return {false, std::move(condition)}; }

}  // namespace kastrell
