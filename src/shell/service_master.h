/*
 * Keeps the signed-in player's name, id and avatar URL in memory, where other code reads them
 * through the service; values are stored as given, without a check.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/core/service.h"

namespace kastrell {

/// Who is playing, for the rest of the run. Empty until a sign-in succeeds.
class ServiceMaster final : public Service<ServiceMaster> {
 public:
  // All three arguments are strings, so a swapped order still compiles: name, id, url.
  void SetPlayerInfo(std::string name, std::string id, std::string url) {
    SetPlayerName(std::move(name));
    SetPlayerID(std::move(id));
    SetAvatarUrl(std::move(url));
  }

  const std::string& PlayerID() const { return playerID; }
  void SetPlayerID(std::string id) { playerID = std::move(id); }
  const std::string& PlayerName() const { return playerName; }
  void SetPlayerName(std::string name) { playerName = std::move(name); }
  const std::string& AvatarUrl() const { return avatarUrl; }
  void SetAvatarUrl(std::string url) { avatarUrl = std::move(url); }

 private:
  std::string playerID;
  std::string playerName;
  std::string avatarUrl;
};

}  // namespace kastrell
