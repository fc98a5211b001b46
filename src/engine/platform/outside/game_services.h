#pragma once

#include <cstdint>
#include <string>

#include "engine/core/service.h"
#include "engine/platform/outside/answer.h"

namespace kastrell {

enum class SignInStatus : std::uint8_t { Success, InternalError, Canceled };

/// The platform's player accounts.
class GameServices : public Service<GameServices> {
 public:
  struct Player {
    std::string displayName;
    std::string id;
    std::string imageUrl;
  };

  virtual ~GameServices() = default;

  virtual Answer<SignInStatus> Authenticate() = 0;
  /// Empty until a sign-in has succeeded.
  virtual Player SignedInPlayer() const = 0;
};

}  // namespace kastrell
