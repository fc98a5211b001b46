#pragma once

#include <string>

#include "engine/core/service.h"

namespace kastrell {

/// What differs between installations, as set when the program was built. Keys are never logged.
struct Deployment final : Service<Deployment> {
  Deployment();

  std::string serverUrl;  ///< Without a closing slash.
  std::string apiKey;
  std::string adAppKey;
  std::string privacyUrl;
  std::string communityUrl;
  std::string videosUrl;
  std::string platformName;
  bool uploadBuilds;

  bool IsTouchPlatform() const {
    return platformName == "Android" || platformName == "IOS" || platformName == "Iphone";
  }
};

}  // namespace kastrell
