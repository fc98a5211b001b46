#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/trackable.h"

namespace kastrell {

/// Calls its handlers in the order they subscribed. Handlers may subscribe and unsubscribe while it
/// is raised, and one whose owner is gone is never called, so owners need not unsubscribe.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// For a handler that refers to nothing shorter-lived than this event.
  void Subscribe(Handler handler) { Add(nullptr, std::move(handler)); }

  void Subscribe(const Trackable& owner, Handler handler) {
    Add(owner.LifeToken(), std::move(handler));
  }

  /// Subscribes a member function, which takes either the event's arguments or none.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Subscribe(Owner& owner, Method method) {
    Subscribe(owner, [&owner, method]([[maybe_unused]] Args... args) {
      if constexpr (std::invocable<Method, Owner&, Args...>) {
        (owner.*method)(args...);
      } else {
        (owner.*method)();
      }
    });
  }

  /// Removes every handler of `owner`.
  void Unsubscribe(const Trackable& owner) {
    const auto token = owner.LifeToken();
    for (const auto& entry : entries) {
      if (entry->owner == token) entry->isRemoved = true;
    }
    DropEnded();
  }

  bool HasSubscribers() const {
    for (const auto& entry : entries) {
      if (entry->IsListening()) return true;
    }
    return false;
  }

  /// An exception from a handler reaches the caller, and later handlers do not run.
  void Raise(Args... args) const {
    for (const auto& entry : Entries(entries)) {
      if (entry->IsListening()) entry->handler(args...);
    }
  }

 private:
  struct Entry {
    std::shared_ptr<const Trackable::Life> owner;
    Handler handler;
    bool isRemoved = false;

    bool IsListening() const { return !isRemoved && (!owner || *owner == Trackable::Life::Alive); }
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  void Add(std::shared_ptr<const Trackable::Life> owner, Handler handler) {
    if (entries.size() == entries.capacity()) {
      DropEnded();
      // Unless half is free, grow: else a few ended handlers would have every add scan them all.
      if (entries.size() > entries.capacity() / 2) entries.reserve(entries.capacity() * 2);
    }
    entries.push_back(std::make_shared<Entry>(Entry{std::move(owner), std::move(handler)}));
  }

  void DropEnded() {
    std::erase_if(entries, [](const auto& entry) { return !entry->IsListening(); });
  }

  Entries entries;
};

}  // namespace kastrell
