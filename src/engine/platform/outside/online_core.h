#pragma once

#include <string>

#include "engine/core/service.h"
#include "engine/core/task.h"

namespace kastrell {

/// What the other online services stand on.
class OnlineCore : public Service<OnlineCore> {
 public:
  struct Options {
    std::string environmentName;
  };

  virtual ~OnlineCore() = default;

  /// A failure is thrown to the task that awaits this.
  virtual Task Initialize(Options options) = 0;
};

}  // namespace kastrell
