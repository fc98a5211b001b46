/*
 * Tells handlers when the pointer enters, stays over or leaves an object, by comparing the object
 * under it with the one hovered at the last Dispatch.
 */
#include "engine/input/collider_pointer.h"

#include "engine/core/component.h"
#include "engine/core/guarded.h"
#include "engine/input/world_pointer.h"

namespace kastrell {
namespace {

using Handler = ColliderPointerHandler;

void Notify(const Ref<Object>& object, void (Handler::*callback)()) {
  if (!object) return;
  // A component that a handler destroys stays in memory, not running, until the frame ends.
  for (Component* component : object->GetAll<Component>()) {
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsRunning()) Guarded([&] { (handler->*callback)(); });
  }
}

}  // namespace

void ColliderPointer::Dispatch(bool isOverInterface) {
  // Over the interface the target is null, so an object hovered until now gets its exit.
  const bool mayHover = !isOverInterface && ColliderPointerHandler::AnyExists();
  Object* target = mayHover ? ObjectUnderPointer() : nullptr;
  if (hovered != target) {
    // The new target is stored before the exit handlers run, and exit comes before enter.
    Notify(std::exchange(hovered, target), &Handler::OnPointerExit);
    Notify(hovered, &Handler::OnPointerEnter);
  }
  Notify(hovered, &Handler::OnPointerOver);
}

}  // namespace kastrell
