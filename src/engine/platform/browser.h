#pragma once

#include <string>

#include "engine/core/service.h"

namespace kastrell {

/// The user's web browser.
class Browser : public Service<Browser> {
 public:
  virtual ~Browser() = default;

  /// A failure is logged as a warning.
  virtual void Open(const std::string& url) = 0;
};

}  // namespace kastrell
