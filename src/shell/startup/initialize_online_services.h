#pragma once

#include <string>

#include "engine/core/component.h"

namespace kastrell {

/// Starts the online-services core. A failure is logged, and the application goes on without it.
class InitializeOnlineServices final : public Component {
 public:
  std::string environment = "production";

 private:
  void OnStart() override;
};

}  // namespace kastrell
