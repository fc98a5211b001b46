/*
 * Sends one GET request at start and keeps whether it succeeded. A second task polls bLoadDone and
 * logs the outcome once the request is over.
 */
#include "shell/startup/network_connection_manager.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/platform/web_request.h"
#include "model/constants.h"

namespace kastrell {

void NetworkConnectionManager::OnStart() { HasNetworkConnection(Constants::APIURL_SAVE()); }

void NetworkConnectionManager::HasNetworkConnection(std::string url) {
  StartTask(GetRequest(std::move(url)));
}

Task NetworkConnectionManager::GetRequest(std::string uri) {
  // Both flags are reset before the poller starts, or a repeated request would let it report the
  // previous answer at once.
  isConnected = false;
  bLoadDone = false;
  StartTask(WaitForLoad());

  WebRequest request = WebRequest::Get(uri);
  co_await request.Send();

  const WebResponse& response = request.Response();
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole address is kept.
  const std::string page = uri.substr(uri.rfind('/') + 1);
  isConnected = response.IsSuccess();
  if (isConnected) {
    Log::Info(fmt::format("{}:\nReceived: {}", page, response.text));
  } else if (response.result == WebResponse::Result::HttpError) {
    Log::Info(fmt::format("{}: HTTP Error: {}", page, response.error));
  } else {
    Log::Info(fmt::format("{}: Error: {}", page, response.error));
  }
  // Set last, so that the poller finds isConnected already settled.
  bLoadDone = true;
}

Task NetworkConnectionManager::WaitForLoad() const {
  while (!bLoadDone) co_await Seconds(0.1f);
  Log::Info(fmt::format(" -- done loading isConnected: {}", isConnected ? "True" : "False"));
}

}  // namespace kastrell
