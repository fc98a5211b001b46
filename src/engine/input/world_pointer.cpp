#include "engine/input/world_pointer.h"

#include "engine/gfx/camera.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"

namespace kastrell {

Vec3 PointerWorldPoint() {
  return Ref<Camera>(Camera::Main())->ScreenToWorld(Input::MousePosition());
}

Object* ObjectUnderPointer() {
  if (!Camera::Main() || !Input::HasPointer()) return nullptr;
  const Collider* collider = Collider::At(PointerWorldPoint());
  return collider ? &collider->Owner() : nullptr;
}

}  // namespace kastrell
