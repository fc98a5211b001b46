#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/task.h"

namespace kastrell {

/// What an outside service will say. Copies share it: the service keeps one and gives the value on
/// the frame loop, a task awaits another. Whoever asked may be gone by then.
template <class T>
class [[nodiscard]] Answer {
 public:
  Answer() = default;
  /// Given at once.
  explicit Answer(T known) { Give(std::move(known)); }

  void Give(T given) const { *value = std::move(given); }

  bool await_ready() const { return value->has_value(); }
  void await_suspend(std::coroutine_handle<> waiting) const {
    Until([this] { return await_ready(); }).await_suspend(waiting);
  }
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): resumed only once given; throws if not
  T await_resume() const { return value->value(); }

 private:
  std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
};

}  // namespace kastrell
