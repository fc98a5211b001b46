#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/platform/outside/game_services.h"

namespace kastrell {

/// Signs the player in and tells ServiceMaster who it is.
class GameServicesManager final : public Component {
 public:
  std::string PlayerName;
  std::string PlayerID;
  std::string AvatarUrl;

  void SignIn();

 private:
  void OnStart() override { SignIn(); }

  Task Authenticate();
  void ProcessAuthentication(SignInStatus status);
};

}  // namespace kastrell
