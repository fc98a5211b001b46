/*
 * Turns changes of the switches into hook calls: Reconcile compares what should run with what
 * does, and End closes a life.
 */
#include "engine/core/component.h"

#include "engine/core/guarded.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace kastrell {

void Component::SetEnabled(bool value) {
  if (std::exchange(isEnabled, value) != value) Reconcile();
}

void Component::StartTask(Task task) const {
  if (IsAlive()) Scheduler::Instance().Start(*this, std::move(task));
}

void Component::Destroy() { World::Instance().doomedComponents.emplace_back(this); }

void Component::DestroyNow() {
  if (!IsAlive()) return;
  SetLife(Life::Ending);
  End();
  SetLife(Life::Gone);
  // Released only after the hooks, which may still use the owner.
  World::Instance().Bury(owner->Release(*this));
}

void Component::Reconcile() {
  World& world = World::Instance();
  if (!IsAlive()) return;
  if (!isAwake && world.isBuilding) {
    world.unwoken.emplace_back(this);
    return;
  }
  if (!isAwake && owner->IsActive()) {
    isAwake = true;
    Guarded([this] { OnWake(); });
  }

  // Worked out after OnWake, which may itself disable or destroy the component.
  const bool shouldRun = IsAlive() && isEnabled && owner->IsActive();
  // The flag changes before the hook runs, so a nested Reconcile does not repeat it.
  if (std::exchange(isRunning, shouldRun) == shouldRun) return;
  if (shouldRun && !hasStarted) world.unstarted.emplace_back(this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

// Clearing each flag first lets its hook run once at most.
void Component::End() {
  if (std::exchange(isRunning, false)) Guarded([this] { OnDisable(); });
  if (std::exchange(isAwake, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace kastrell
