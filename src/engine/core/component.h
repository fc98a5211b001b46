#pragma once

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace kastrell {

/// A piece of behaviour or data on an Object. The hooks run guarded: a failure is logged and ends
/// only that call.
class Component : public Trackable {
 public:
  /// Not yet available in a constructor.
  Object& Owner() const { return *owner; }
  Transform& GetTransform() const { return owner->transform; }

  /// Another component of the same object, or null.
  template <class T>
  T* Get() const {
    return owner->Get<T>();
  }

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool value);
  /// True between OnEnable and OnDisable.
  bool IsRunning() const { return isRunning; }

  /// Runs `task` up to its first wait. The frame loop resumes it for as long as this component
  /// lives.
  void StartTask(Task task) const;

  /// At the end of the frame.
  void Destroy();
  void DestroyNow();

 protected:
  /// Once, when the object first is active. The template or scene it belongs to is complete by
  /// then.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the component's first frame.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only for a component that woke. References to what goes with it still work.
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class World;

  // A component that does not override these is dropped from the per-frame lists.
  virtual void Update() { wantsUpdate = false; }
  /// Every frame, after all updates and resumed tasks.
  virtual void AfterUpdate() { wantsAfterUpdate = false; }

  /// Runs the hooks that a change of the object's or its own switch calls for.
  void Reconcile();
  void End();

  Object* owner = nullptr;
  bool isEnabled = true;
  bool isAwake = false;
  bool isRunning = false;
  bool hasStarted = false;
  bool wantsUpdate = true;
  bool wantsAfterUpdate = true;
};

/// Asks for the memory of a component's object, once the component's own has arrived.
inline void PrefetchOwner(const Component* component) {
  if (component) component->Owner().Prefetch();
}

/// For VisitAhead over references to components.
inline constexpr auto prefetchOwner = [](const auto& ref) { PrefetchOwner(ref.Get()); };

}  // namespace kastrell
