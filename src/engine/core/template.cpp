/*
 * Creates the named object first, then runs the recipe on it inside World::Build.
 */
#include "engine/core/template.h"

#include "engine/core/errors.h"
#include "engine/core/world.h"

namespace kastrell {

Object& Template::Instantiate(Object* parent) const {
  if (!build) throw MissingReferenceError("The template is not set");
  Object& copy = Object::Create(name + "(Clone)", parent);
  try {
    World::Instance().Build([&] { build(copy); });
  } catch (...) {
    // Takes the half-built copy away before the caller sees the exception.
    copy.DestroyNow();
    throw;
  }
  return copy;
}

}  // namespace kastrell
