/*
 * Implements the outside services for a platform that has none of them, and registers one object
 * for each. Answers are built with their value already in them and tasks finish without awaiting
 * anything, so callers go through their usual steps with no delay. Requests for an interstitial
 * raise the failure events instead of staying silent.
 */
#include "engine/platform/outside/desktop_services.h"

#include "engine/platform/outside/ad_network.h"
#include "engine/platform/outside/crash_reporting.h"
#include "engine/platform/outside/game_services.h"
#include "engine/platform/outside/online_core.h"
#include "engine/platform/outside/store_reviews.h"
#include "engine/platform/outside/store_updates.h"

namespace kastrell {
namespace {

class NoAdNetwork final : public AdNetwork {
  void ValidateIntegration() override {}
  void Initialize(std::string_view) override {}
  void SetPaused(bool) override {}
  void LoadBanner(BannerSize, BannerPosition) override {}
  void DisplayBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  // Code that waits for either the ready or the failed event would otherwise wait for ever.
  void LoadInterstitial() override { OnInterstitialLoadFailed.Raise(reason); }
  bool IsInterstitialReady() const override { return false; }
  bool IsPlacementCapped(std::string_view) const override { return false; }
  void ShowInterstitial(std::string_view) override { OnInterstitialShowFailed.Raise(reason, ""); }

  static constexpr const char* reason = "This platform has no ad network";
};

class NoOnlineCore final : public OnlineCore {
  // The co_return makes this a coroutine; an empty body would return no Task.
  Task Initialize(Options) override { co_return; }
};

class NoCrashReporting final : public CrashReporting {
  Answer<DependencyStatus> CheckAndFixDependencies() override {
    return Answer(DependencyStatus::NotOffered);
  }
  void OpenDefaultApplication() override {}
  void ReportUncaughtExceptionsAsFatal() override {}
};

class NoGameServices final : public GameServices {
  // Must not be Success, because SignedInPlayer has no player to give.
  Answer<SignInStatus> Authenticate() override { return Answer(SignInStatus::Canceled); }
  Player SignedInPlayer() const override { return {}; }
};

class NoStoreUpdates final : public StoreUpdates {
  Answer<Check> RequestUpdateInfo() override {
    // The check succeeds with a default UpdateInfo, whose isAvailable is false, so this reads as
    // "no update" and not as an error.
    return Answer(Check{.hasSucceeded = true, .info = UpdateInfo{}});
  }
  Task StartUpdate(UpdateInfo, UpdateOptions) override { co_return; }
};

class NoStoreReviews final : public StoreReviews {
  Answer<std::optional<ReviewInfo>> RequestReviewFlow() override {
    // The answer is given, but the optional in it is empty. The type is spelled out because
    // std::nullopt would deduce a different Answer.
    return Answer(std::optional<ReviewInfo>());
  }
  Task LaunchReviewFlow(ReviewInfo) override { co_return; }
};

}  // namespace

void ProvideDesktopServices() {
  AdNetwork::Provide(std::make_unique<NoAdNetwork>());
  OnlineCore::Provide(std::make_unique<NoOnlineCore>());
  CrashReporting::Provide(std::make_unique<NoCrashReporting>());
  GameServices::Provide(std::make_unique<NoGameServices>());
  StoreUpdates::Provide(std::make_unique<NoStoreUpdates>());
  StoreReviews::Provide(std::make_unique<NoStoreReviews>());
}

}  // namespace kastrell
