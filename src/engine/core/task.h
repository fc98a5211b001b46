#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace kastrell {

/// A coroutine that the frame loop resumes. It does nothing until a component starts it with
/// StartTask or another task awaits it. Its parameters should be values: it outlives the call.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      static std::coroutine_handle<> await_suspend(Handle self) noexcept {
        return self.promise().caller;
      }
    };

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static ResumeCaller final_suspend() noexcept { return {}; }
    static void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (handle) handle.destroy();
  }

  static bool await_ready() { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
  }

 private:
  friend class Scheduler;

  explicit Task(Handle handle) : handle(handle) {}

  Handle handle;
};

/// What a task waits for. Made by the functions below.
class [[nodiscard]] Wait : public std::suspend_always {
 public:
  Wait(bool isEndOfFrame, std::function<bool()> isOver)
      : isEndOfFrame(isEndOfFrame), isOver(std::move(isOver)) {}

  void await_suspend(std::coroutine_handle<> waiting);

 private:
  bool isEndOfFrame;
  std::function<bool()> isOver;
};

/// Resumes after the updates of the next frame.
Wait NextFrame();
/// Resumes once the frame has been drawn.
Wait EndOfFrame();
Wait Seconds(float duration);
/// Asks once a frame and resumes when the answer is yes. Capture by reference only: GCC 12 destroys
/// the captures of a lambda inside a co_await expression twice.
Wait Until(std::function<bool()> condition);

}  // namespace kastrell
