#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace kastrell {

/// The upload failures that wait to be logged while the one who keeps this waits for them: the
/// save dialog keeps one for its lifetime, so that the user first hears that the build was saved.
/// They are logged when it goes.
class HeldUploadFailures {
 public:
  void Add(std::string error) { errors.push_back(std::move(error)); }

  ~HeldUploadFailures() {
    for (const std::string& error : errors) Log::Error(error);
  }
  HeldUploadFailures() = default;
  // A copy would tell each failure twice.
  HeldUploadFailures(const HeldUploadFailures&) = delete;
  HeldUploadFailures& operator=(const HeldUploadFailures&) = delete;

 private:
  std::vector<std::string> errors;
};

}  // namespace kastrell
