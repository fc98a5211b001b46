#pragma once

#include <algorithm>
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
    if (!entries) return;
    const auto token = owner.LifeToken();
    for (const auto& entry : *entries) {
      if (entry->owner == token) entry->isRemoved = true;
    }
    DropEnded();
  }

  bool HasSubscribers() const {
    return entries && std::ranges::any_of(*entries, &Entry::IsListening);
  }

  /// An exception from a handler reaches the caller, and later handlers do not run.
  void Raise(Args... args) const {
    if (!entries) return;
    // The list as it was when the raise began: a change to it while it is held makes a copy.
    const std::shared_ptr<const Entries> held = entries;
    for (const auto& entry : *held) {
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
    Entries& list = Writable();
    if (list.size() == list.capacity()) {
      DropEnded();
      // Unless half is free, grow: else a few ended handlers would have every add scan them all.
      if (list.size() > list.capacity() / 2) list.reserve(list.capacity() * 2);
    }
    list.push_back(std::make_shared<Entry>(Entry{std::move(owner), std::move(handler)}));
  }

  void DropEnded() {
    std::erase_if(Writable(), [](const auto& entry) { return !entry->IsListening(); });
  }

  /// The list, no longer shared with a raise under way.
  Entries& Writable() {
    if (!entries) {
      entries = std::make_shared<Entries>();
    } else if (entries.use_count() > 1) {
      entries = std::make_shared<Entries>(*entries);
    }
    return *entries;
  }

  /// Shared with each raise under way, which copying it would cost for every handler. Made by
  /// the first subscription.
  std::shared_ptr<Entries> entries;
};

}  // namespace kastrell
