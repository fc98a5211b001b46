/*
 * Turns the use of an empty or dead reference into an exception that names the target's class.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/errors.h"

namespace kastrell {

void ThrowBadReference(bool wasDestroyed, const std::type_info& pointerType) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
  // The raw name serves if demangling fails.
  std::string type = readable ? readable.get() : pointerType.name();
  // The type passed is the pointer's, so "kastrell::Object*" becomes "kastrell::Object".
  if (type.ends_with('*')) type.pop_back();

  if (wasDestroyed) throw DestroyedObjectError("The " + type + " has been destroyed");
  throw MissingReferenceError("The reference to a " + type + " is not set");
}

}  // namespace kastrell
