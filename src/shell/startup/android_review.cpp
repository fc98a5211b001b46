/*
 * Adds one to a stored launch count at start and, at chosen counts, runs the store's review flow
 * as a task.
 */
#include "shell/startup/android_review.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/platform/outside/store_reviews.h"
#include "engine/store/preferences.h"

namespace kastrell {

void AndroidReview::OnStart() {
  if (Constants::IsAmazonStoreBuild || !(isDebug || Constants::IsProductionBuild)) return;

  constexpr auto key = "LaunchCount";
  // The cap comes before the addition, so a count at the maximum stays there instead of
  // overflowing.
  const int launchCount =
      std::min(Preferences::GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
  Preferences::SetInt(key, launchCount);
  if (isDebug) Log::Info(fmt::format("Player has luanched the app {} times", launchCount));

  // Equality makes each milestone ask once: a quota of 5 asks at launches 5, 10 and 20.
  if (launchCount == launchQuota || launchCount == 2 * launchQuota ||
      launchCount == 4 * launchQuota) {
    StartTask(RequestReviews());
  }
}

Task AndroidReview::RequestReviews() {
  StoreReviews& store = StoreReviews::Instance();
  const std::optional<ReviewInfo> info = co_await store.RequestReviewFlow();
  if (info) co_await store.LaunchReviewFlow(*info);
}

}  // namespace kastrell
