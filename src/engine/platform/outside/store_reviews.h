#pragma once

#include <optional>
#include <string>

#include "engine/core/service.h"
#include "engine/platform/outside/answer.h"

namespace kastrell {

/// The store's leave to show its review prompt once.
struct ReviewInfo {
  std::string token;
};

/// The app store's prompt for a review.
class StoreReviews : public Service<StoreReviews> {
 public:
  virtual ~StoreReviews() = default;

  /// Nothing when the request failed.
  virtual Answer<std::optional<ReviewInfo>> RequestReviewFlow() = 0;
  virtual Task LaunchReviewFlow(ReviewInfo info) = 0;
};

}  // namespace kastrell
