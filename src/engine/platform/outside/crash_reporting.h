#pragma once

#include <cstdint>

#include "engine/core/service.h"
#include "engine/platform/outside/answer.h"

namespace kastrell {

enum class DependencyStatus : std::uint8_t {
  Available,
  NotOffered,  ///< This platform has no such service, so nothing is wrong.
  Missing,
  Outdated,
};

/// The service that tells the maker of crashes.
class CrashReporting : public Service<CrashReporting> {
 public:
  virtual ~CrashReporting() = default;

  virtual Answer<DependencyStatus> CheckAndFixDependencies() = 0;
  /// Only once the dependencies are available.
  virtual void OpenDefaultApplication() = 0;
  virtual void ReportUncaughtExceptionsAsFatal() = 0;
};

}  // namespace kastrell
