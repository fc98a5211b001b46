/*
 * Starts a task that checks the crash service's dependencies and switches reporting on only if
 * they are available. Other outcomes are logged, and the application goes on.
 */
#include "shell/startup/crash_reporting_init.h"

#include "engine/core/log.h"
#include "engine/platform/outside/crash_reporting.h"

namespace kastrell {
namespace {

Task StartReporting() {
  CrashReporting& service = CrashReporting::Instance();
  const DependencyStatus status = co_await service.CheckAndFixDependencies();
  if (status == DependencyStatus::Available) {
    service.OpenDefaultApplication();
    service.ReportUncaughtExceptionsAsFatal();
    Log::Info("Crash reporting is ready");
  } else if (status == DependencyStatus::NotOffered) {
    // A platform without the service is an expected case, so this is no error.
    Log::Info("This platform has no crash reporting");
  } else {
    // Any remaining status but Missing is written as Outdated.
    Log::Error(std::string("Not all dependencies of crash reporting could be resolved: ") +
               (status == DependencyStatus::Missing ? "Missing" : "Outdated"));
  }
}

}  // namespace

void CrashReportingInit::OnStart() { StartTask(StartReporting()); }

}  // namespace kastrell
