#pragma once

#include "engine/core/component.h"

namespace kastrell {

/// Switches crash reports on, once the service has found what it depends on.
class CrashReportingInit final : public Component {
 private:
  void OnStart() override;
};

}  // namespace kastrell
