#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace kastrell {

/// What a failure's log line starts with, by kind of failure. The failure's own text follows.
struct ErrorPrefixes {
  std::string_view place{};  ///< Stands before each of the others.
  std::string_view missing = " NR: ";
  std::string_view destroyed = " MR: ";
  std::string_view other = " E: ";
  std::string_view outOfRange = other;
};

void LogFailure(const ErrorPrefixes& prefixes, const std::exception& error, Log::Place place);

/// Runs `action`. A failure ends it, is logged as an error and makes the result false.
template <class Action>
bool Guarded(const ErrorPrefixes& prefixes, Action&& action,
             Log::Place place = Log::Place::current()) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    LogFailure(prefixes, error, place);
    return false;
  }
}

/// The same, but logs the exception itself.
template <class Action>
bool Guarded(Action&& action, Log::Place place = Log::Place::current()) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error, place);
    return false;
  }
}

}  // namespace kastrell
