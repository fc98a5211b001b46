#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/service.h"
#include "engine/platform/outside/answer.h"

namespace kastrell {

enum class UpdateError : std::uint8_t { NoError, Unknown, StoreUnavailable, NotAllowed };

struct UpdateInfo {
  bool isAvailable = false;
  bool isImmediateAllowed = false;
};

struct UpdateOptions {
  bool isImmediate = false;  ///< The application is replaced at once, not in the background.
};

/// The app store's updates from within the application.
class StoreUpdates : public Service<StoreUpdates> {
 public:
  struct Check {
    bool hasSucceeded = false;
    UpdateError error = UpdateError::NoError;
    std::optional<UpdateInfo> info{};
  };

  virtual ~StoreUpdates() = default;

  virtual Answer<Check> RequestUpdateInfo() = 0;
  /// Ends only when the update did not take place.
  virtual Task StartUpdate(UpdateInfo info, UpdateOptions options) = 0;
};

}  // namespace kastrell
