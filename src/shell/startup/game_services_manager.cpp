/*
 * Signs the player in through a task, except on Amazon builds, and copies the result into its own
 * fields and then into ServiceMaster for the rest of the program.
 */
#include "shell/startup/game_services_manager.h"

#include "engine/core/log.h"
#include "model/constants.h"
#include "shell/service_master.h"

namespace kastrell {

void GameServicesManager::SignIn() {
  if (!Constants::IsAmazonStoreBuild) StartTask(Authenticate());
}

Task GameServicesManager::Authenticate() {
  ProcessAuthentication(co_await GameServices::Instance().Authenticate());
}

void GameServicesManager::ProcessAuthentication(SignInStatus status) {
  // A failed sign-in returns before any field is written, so earlier player details stay.
  if (status != SignInStatus::Success) {
    Log::Info(std::string("Sign in FAILED Reasin: ") +
              (status == SignInStatus::Canceled ? "Canceled" : "InternalError"));
    return;
  }
  const GameServices::Player player = GameServices::Instance().SignedInPlayer();
  PlayerName = player.displayName;
  PlayerID = player.id;
  AvatarUrl = player.imageUrl;
  ServiceMaster::Instance().SetPlayerInfo(PlayerName, PlayerID, AvatarUrl);
}

}  // namespace kastrell
