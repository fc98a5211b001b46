#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>

#include "engine/core/look_ahead.h"
#include "engine/core/trackable.h"

namespace kastrell {

[[noreturn]] void ThrowBadReference(bool wasDestroyed, const std::type_info& pointerType);

/// A reference to an object or component that knows when its target is gone. It tests false when
/// empty or destroyed, and throws MissingReferenceError or DestroyedObjectError when used then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), life(target ? target->LifeToken() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : target(other.Get()), life(other.life) {}

  /// The target, or null when there is none any more.
  T* Get() const { return life && *life != Trackable::Life::Gone ? target : nullptr; }

  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* live = Get();
    if (!live) ThrowBadReference(life != nullptr, typeid(T*));
    return *live;
  }

  /// References compare by identity, which stays theirs after the target is gone.
  bool operator==(const Ref& other) const { return life == other.life; }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !Get(); }
  /// What identifies the target among all others, also once it is gone; null for an empty
  /// reference.
  const void* Identity() const { return life.get(); }
  /// Asks for the target's memory and its token's, for a walk that reaches it soon.
  void Prefetch() const {
    kastrell::Prefetch(target);
    kastrell::Prefetch(life.get());
  }
  size_t Hash() const { return std::hash<const void*>()(Identity()); }

 private:
  template <class>
  friend class Ref;

  T* target = nullptr;
  std::shared_ptr<const Trackable::Life> life;
};

/// For VisitAhead over references: asks for their targets and tokens.
inline constexpr auto prefetchTarget = [](const auto& ref) { ref.Prefetch(); };

}  // namespace kastrell

template <class T>
struct std::hash<kastrell::Ref<T>> {
  size_t operator()(const kastrell::Ref<T>& ref) const { return ref.Hash(); }
};
