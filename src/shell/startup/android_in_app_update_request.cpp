/*
 * Asks the store once at start about an update, on Android builds other than the Amazon one. An
 * update that is available and allowed to be immediate is started, and failed checks end in a log
 * line without stopping the application.
 */
#include "shell/startup/android_in_app_update_request.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "model/constants.h"
#include "model/deployment.h"

namespace kastrell {
namespace {

std::string_view NameOf(UpdateError error) {
  switch (error) {
    case UpdateError::NoError:
      return "NoError";
    case UpdateError::StoreUnavailable:
      return "StoreUnavailable";
    case UpdateError::NotAllowed:
      return "NotAllowed";
    case UpdateError::Unknown:
      break;
  }
  // Unknown leaves the switch to arrive here, as would a value outside the enumeration.
  return "Unknown";
}

// The place is only printed, and tells apart the branches that share this text.
std::string NoResultLine(int place) {
  return fmt::format(
      "Error: appUpdateInfoResult is NULL. [AndroidInAppUpdateRequest:CheckForUpdate : {} ]",
      place);
}

}  // namespace

void AndroidInAppUpdateRequest::OnStart() {
  if (!Constants::IsAmazonStoreBuild && Deployment::Instance().platformName == "Android") {
    StartTask(CheckForUpdate());
  }
}

Task AndroidInAppUpdateRequest::CheckForUpdate() {
  const StoreUpdates::Check check = co_await StoreUpdates::Instance().RequestUpdateInfo();
  // This does not end the check: an unknown error that also failed is logged again below.
  if (check.error == UpdateError::Unknown) Log::Error(NoResultLine(56) + " Unknown Error");

  if (!check.hasSucceeded) {
    // A check that failed with NoError is the ordinary case of nothing to install.
    Log::Info(check.error == UpdateError::NoError
                  ? "there is no update for now"
                  : fmt::format("{}: {}", NoResultLine(81), NameOf(check.error)));
  } else if (!check.info) {
    Log::Info(NoResultLine(66));
  } else if (check.info->isAvailable && check.info->isImmediateAllowed) {
    co_await StartImmediateUpdate(*check.info, {.isImmediate = true});
  }
}

Task AndroidInAppUpdateRequest::StartImmediateUpdate(UpdateInfo info, UpdateOptions options) {
  co_await StoreUpdates::Instance().StartUpdate(info, options);
  Log::Info(
      "Error: App not able to update. [AndroidInAppUpdateRequest:StartImmediateUpdate : 94 ]");
}

}  // namespace kastrell
