#pragma once

#include <memory>

#include "engine/core/service.h"
#include "engine/platform/web_request.h"

namespace kastrell {

/// Carries web requests without ever blocking a frame. Game code uses WebRequest.
class HttpClient : public Service<HttpClient> {
 public:
  virtual ~HttpClient() = default;

  /// A later Poll fills in `response`, or drops the exchange once nobody holds it any more.
  virtual void Start(const WebRequest& request, std::weak_ptr<WebResponse> response) = 0;
  /// Once a frame.
  virtual void Poll() = 0;
  virtual bool IsBusy() const = 0;
};

}  // namespace kastrell
