#include "editing/picking.h"

#include "engine/gfx/camera.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "model/i_drawable.h"

namespace kastrell {

Vec3 PointerWorldPoint() {
  return Ref<Camera>(Camera::Main())->ScreenToWorld(Input::MousePosition());
}

Object* ObjectUnderPointer() {
  const Collider* collider = Collider::At(PointerWorldPoint());
  return collider ? &collider->Owner() : nullptr;
}

Vec3 FocusPoint(const Object& object) {
  const Collider* collider = object.Get<IDrawable>() ? object.Get<Collider>() : nullptr;
  return collider ? Vec3(collider->WorldBounds().Center(), 0) : object.transform.Position();
}

}  // namespace kastrell
