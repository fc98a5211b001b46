#pragma once

#include <string>

#include "engine/core/component.h"

namespace kastrell {

/// Finds out with one request whether the build server can be reached. No outcome is an error.
class NetworkConnectionManager final : public Component {
 public:
  void HasNetworkConnection(std::string url);
  bool IsConnected() const { return isConnected; }

 private:
  void OnStart() override;

  Task GetRequest(std::string uri);
  Task WaitForLoad() const;

  bool isConnected = false;
  bool bLoadDone = false;
};

}  // namespace kastrell
