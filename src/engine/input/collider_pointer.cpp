#include "engine/input/collider_pointer.h"

#include "engine/core/guarded.h"
#include "engine/gfx/camera.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"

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

Object* ObjectUnderPointer() {
  const Camera* camera = Camera::Main();
  if (!camera || !Input::HasPointer()) return nullptr;
  const Collider* collider = Collider::At(camera->ScreenToWorld(Input::MousePosition()));
  return collider ? &collider->Owner() : nullptr;
}

}  // namespace

void ColliderPointer::Dispatch(bool isOverInterface) {
  const bool mayHover = !isOverInterface && ColliderPointerHandler::AnyExists();
  Hover(mayHover ? ObjectUnderPointer() : nullptr);
  if (Input::IsPressed(MouseButton::Left)) {
    pressed = hovered;
    Notify(pressed, &Handler::OnPointerPress);
  } else if (Input::IsHeld(MouseButton::Left)) {
    Notify(pressed, &Handler::OnPointerDrag);
  } else {
    Notify(std::exchange(pressed, nullptr), &Handler::OnPointerRelease);
  }
}

void ColliderPointer::Hover(Object* target) {
  if (hovered != target) {
    Notify(std::exchange(hovered, target), &Handler::OnPointerExit);
    Notify(hovered, &Handler::OnPointerEnter);
  }
  Notify(hovered, &Handler::OnPointerOver);
}

}  // namespace kastrell
