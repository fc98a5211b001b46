/*
 * Each scripted service keeps its whole script and record in public fields. Script() installs one
 * through the service's Provide and returns the reference by which a test steers and reads it.
 * What the application asks ends up in lists, counters and flags, while replies come from plain
 * fields or from Answer members, which let a test decide when a pending call goes on.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/outside/ad_network.h"
#include "engine/platform/outside/crash_reporting.h"
#include "engine/platform/outside/game_services.h"
#include "engine/platform/outside/online_core.h"
#include "engine/platform/outside/store_reviews.h"
#include "engine/platform/outside/store_updates.h"

// Outside services that note what they are asked and answer when and how a test tells them to.
namespace kastrell {

/// Puts a scripted service in place of the desktop's for the rest of the run.
template <class Scripted>
Scripted& Script() {
  return Scripted::Provide(std::make_unique<Scripted>());
}

// One list takes the calls that change something, so a test can check their order across methods.
// The two queries leave no entry.
struct ScriptedAdNetwork final : AdNetwork {
  std::vector<std::string> calls;
  bool isReady = false;
  bool isCapped = false;

  void ValidateIntegration() override { calls.emplace_back("validate"); }
  void Initialize(std::string_view key) override { calls.push_back("init " + std::string(key)); }
  void SetPaused(bool isPaused) override { calls.emplace_back(isPaused ? "pause" : "resume"); }
  void LoadBanner(BannerSize, BannerPosition position) override {
    // The size is not recorded, and a position other than Bottom counts as top.
    calls.emplace_back(position == BannerPosition::Bottom ? "bottom banner" : "top banner");
  }
  void DisplayBanner() override { calls.emplace_back("display banner"); }
  void HideBanner() override { calls.emplace_back("hide banner"); }
  void DestroyBanner() override { calls.emplace_back("destroy banner"); }
  void LoadInterstitial() override { calls.emplace_back("load"); }
  bool IsInterstitialReady() const override { return isReady; }
  bool IsPlacementCapped(std::string_view) const override { return isCapped; }
  void ShowInterstitial(std::string_view at) override {
    calls.push_back("show " + std::string(at));
  }
};

struct ScriptedOnlineCore final : OnlineCore {
  Answer<bool> succeeds;
  std::string environment;

  Task Initialize(Options options) override {
    // Noted before the wait, so a test can read it while the start is still pending or after it
    // has failed.
    environment = options.environmentName;
    // The coroutine stays suspended here until the test answers; false then reaches whoever awaits
    // the task as an exception.
    const bool hasSucceeded = co_await succeeds;
    if (!hasSucceeded) throw std::runtime_error("The online core is down");
  }
};

struct ScriptedCrashReporting final : CrashReporting {
  Answer<DependencyStatus> status;
  bool isOpen = false;
  bool isReporting = false;

  Answer<DependencyStatus> CheckAndFixDependencies() override { return status; }
  void OpenDefaultApplication() override { isOpen = true; }
  // Turns true only when the default application was opened first; opening it afterwards does not
  // change the result, so the flag also proves the order.
  void ReportUncaughtExceptionsAsFatal() override { isReporting = isOpen; }
};

struct ScriptedGameServices final : GameServices {
  Answer<SignInStatus> status;
  Player player;

  Answer<SignInStatus> Authenticate() override { return status; }
  Player SignedInPlayer() const override { return player; }
};

struct ScriptedStoreUpdates final : StoreUpdates {
  Answer<Check> check;
  int checks = 0;
  int immediateUpdates = 0;

  Answer<Check> RequestUpdateInfo() override {
    ++checks;
    return check;
  }
  Task StartUpdate(UpdateInfo, UpdateOptions options) override {
    // Other updates finish just as quickly but are not counted.
    if (options.isImmediate) ++immediateUpdates;
    co_return;
  }
};

struct ScriptedStoreReviews final : StoreReviews {
  Answer<std::optional<ReviewInfo>> flow;
  std::vector<std::string> launched;

  Answer<std::optional<ReviewInfo>> RequestReviewFlow() override { return flow; }
  Task LaunchReviewFlow(ReviewInfo info) override {
    // The token tells which review info from the flow was passed on.
    launched.push_back(info.token);
    co_return;
  }
};

}  // namespace kastrell
