/*
 * Builds the error log line for a caught exception: the shared place prefix, a prefix picked by
 * the exception's class, then its own text.
 */
#include "engine/core/guarded.h"

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace kastrell {
namespace {

std::string_view PrefixFor(const std::exception& error, const ErrorPrefixes& prefixes) {
  // Classes derived from these match too; whatever matches none gets `other`.
  if (dynamic_cast<const MissingReferenceError*>(&error)) return prefixes.missing;
  if (dynamic_cast<const DestroyedObjectError*>(&error)) return prefixes.destroyed;
  if (dynamic_cast<const std::out_of_range*>(&error)) return prefixes.outOfRange;
  return prefixes.other;
}

}  // namespace

void LogFailure(const ErrorPrefixes& prefixes, const std::exception& error, Log::Place place) {
  Log::Error(fmt::format("{}{}{}", prefixes.place, PrefixFor(error, prefixes), error.what()),
             place);
}

}  // namespace kastrell
