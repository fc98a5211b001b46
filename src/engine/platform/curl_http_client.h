#pragma once

#include <memory>
#include <vector>

#include "engine/platform/http_client.h"

namespace kastrell {

/// Runs each exchange on a thread of its own, since even a TLS handshake takes longer than a frame.
/// Certificates are verified.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;

  void Start(const WebRequest& request, std::weak_ptr<WebResponse> response) override;
  void Poll() override;
  bool IsBusy() const override { return !transfers.empty(); }

 private:
  class Transfer;

  std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace kastrell
