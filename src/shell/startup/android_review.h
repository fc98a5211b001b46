#pragma once

#include "engine/core/component.h"
#include "model/constants.h"

namespace kastrell {

/// Counts launches and asks for a review on three of them.
class AndroidReview final : public Component {
 public:
  bool isDebug = false;
  int launchQuota = Constants::reviewLaunchQuota;  ///< It asks at once, twice and four times this.

 private:
  void OnStart() override;

  static Task RequestReviews();
};

}  // namespace kastrell
