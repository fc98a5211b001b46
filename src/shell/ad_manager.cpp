/*
 * Passes the application's calls to the ad network and keeps one AdManager as the shared instance.
 * Waking claims the instance, enabling subscribes to the network's events, and starting
 * initialises the network, whose completion event sets IsSKDReady. The lifecycle steps run through
 * RunStep, which logs and guards them. The interstitial handlers only write debug lines, so
 * loading and showing advertisements is up to the callers.
 */
#include "shell/ad_manager.h"

#include <fmt/core.h>

#include "engine/core/guarded.h"
#include "engine/platform/app_control.h"
#include "engine/platform/outside/ad_network.h"
#include "model/constants.h"

namespace kastrell {

AdManager::AdManager() : appKey(Constants::AndroidAdAppKey()) {}

void AdManager::OnWake() {
  RunStep("waking", [this] {
    // The first to wake stays the instance; a later one removes itself. The second test lets the
    // instance itself wake again without being destroyed.
    if (instance && instance != this) {
      Debug("AdManager: DESTROYING INSTANCE");
      // Off at once, or it would start the network a second time before it is gone.
      SetEnabled(false);
      Destroy();
      // Leaves the lambda before the claim below, so the duplicate neither replaces the instance
      // nor subscribes to pauses.
      return;
    }
    Debug("AdManager: CREATING INSTANCE");
    instance = this;
    AppControl::Instance().OnPause.Subscribe(*this, &AdManager::OnApplicationPause);
  });
}

void AdManager::OnStart() {
  RunStep("starting", [this] {
    // An instance that has already heard the completion event does not initialise the network
    // again.
    if (!IsSKDReady) Initilize();
  });
}

// These subscriptions must be in place before Initilize runs: a completion event that nobody hears
// would leave IsSKDReady false.
void AdManager::OnEnable() {
  RunStep("enabling", [this] {
    AdNetwork& ads = AdNetwork::Instance();
    ads.OnInitializationCompleted.Subscribe(*this, &AdManager::SdkInitializationCompletedEvent);
    ads.OnInterstitialReady.Subscribe(*this, &AdManager::InterstitialOnAdReadyEvent);
    ads.OnInterstitialLoadFailed.Subscribe(*this, &AdManager::InterstitialOnAdLoadFailed);
    ads.OnInterstitialOpened.Subscribe(*this, &AdManager::InterstitialOnAdOpenedEvent);
    ads.OnInterstitialShowSucceeded.Subscribe(*this,
                                              &AdManager::InterstitialOnAdShowSucceededEvent);
    ads.OnInterstitialShowFailed.Subscribe(*this, &AdManager::InterstitialOnAdShowFailedEvent);
    ads.OnInterstitialClosed.Subscribe(*this, &AdManager::InterstitialOnAdClosedEvent);
  });
}

// Mirrors OnEnable event by event. An event added there needs its line here, or a disabled manager
// would still be called.
void AdManager::OnDisable() {
  RunStep("disabling", [this] {
    AdNetwork& ads = AdNetwork::Instance();
    ads.OnInitializationCompleted.Unsubscribe(*this);
    ads.OnInterstitialReady.Unsubscribe(*this);
    ads.OnInterstitialLoadFailed.Unsubscribe(*this);
    ads.OnInterstitialOpened.Unsubscribe(*this);
    ads.OnInterstitialShowSucceeded.Unsubscribe(*this);
    ads.OnInterstitialShowFailed.Unsubscribe(*this);
    ads.OnInterstitialClosed.Unsubscribe(*this);
  });
}

void AdManager::OnApplicationPause(bool isPaused) const {
  // Passes on both directions: true when the application pauses, false when it resumes.
  RunStep("pausing", [isPaused] { AdNetwork::Instance().SetPaused(isPaused); });
}

void AdManager::Initilize() const {
  Debug("AdManager: Initilize()");
  AdNetwork::Instance().ValidateIntegration();
  AdNetwork::Instance().Initialize(appKey);
}

void AdManager::LoadInterstitialAd() const {
  Debug("AdManager: LoadInterstitialAd()");
  AdNetwork::Instance().LoadInterstitial();
}

// Needs an interstitial that has finished loading, so LoadInterstitialAd has to be called well
// before the build is saved. This method neither loads one nor waits for it; when none is ready
// the save simply goes on without an advertisement.
void AdManager::ShowSaveBuildInterstitialAd() const {
  AdNetwork& ads = AdNetwork::Instance();
  const bool isReady = ads.IsInterstitialReady();
  Debug(fmt::format("AdManager: ShowSaveBuildInterstitialAd() isInterstitialReady: {}",
                    isReady ? "True" : "False"));
  if (!isReady) return;

  Debug("--- Show Interstitial Ad ---");
  // Asked only once an advertisement is ready. A capped placement leaves that advertisement
  // unshown.
  if (ads.IsPlacementCapped(Constants::SaveBuildInterstitialPlacementTag)) {
    Debug("--- Interstitial Capped ---");
  } else {
    ads.ShowInterstitial(Constants::SaveBuildInterstitialPlacementTag);
  }
}

// The four banner calls are static and work without an AdManager in the scene. They bypass
// RunStep, so an exception from the network reaches the caller.
void AdManager::LoadBannerAd() {
  AdNetwork::Instance().LoadBanner(AdNetwork::BannerSize::Standard,
                                   AdNetwork::BannerPosition::Bottom);
}

void AdManager::DisplayBanner() { AdNetwork::Instance().DisplayBanner(); }

void AdManager::HideBanner() { AdNetwork::Instance().HideBanner(); }

void AdManager::DestroyBanner() { AdNetwork::Instance().DestroyBanner(); }

void AdManager::SdkInitializationCompletedEvent() {
  IsSKDReady = true;
  Debug("AdManager: SdkInitializationCompletedEvent");
}

void AdManager::InterstitialOnAdReadyEvent(const std::string& adInfo) const {
  Debug("AdManager: I got InterstitialOnAdReadyEvent With AdInfo " + adInfo);
}

void AdManager::InterstitialOnAdLoadFailed(const std::string& error) const {
  Debug("AdManager: I got InterstitialOnAdLoadFailed With Error " + error);
}

void AdManager::InterstitialOnAdOpenedEvent(const std::string& adInfo) const {
  Debug("AdManager: I got InterstitialOnAdOpenedEvent With AdInfo " + adInfo);
}

void AdManager::InterstitialOnAdShowSucceededEvent(const std::string& adInfo) const {
  Debug("AdManager: I got InterstitialOnAdShowSucceededEvent With AdInfo " + adInfo);
}

void AdManager::InterstitialOnAdShowFailedEvent(const std::string& error,
                                                const std::string& adInfo) const {
  Debug("AdManager: I got InterstitialOnAdShowFailedEvent With Error " + error + " And AdInfo " +
        adInfo);
}

void AdManager::InterstitialOnAdClosedEvent(const std::string& adInfo) const {
  Debug("AdManager: I got InterstitialOnAdClosedEvent With AdInfo " + adInfo);
}

// Logs the step before running it, so with isDebug on the last such line names the step that
// failed. The step "waking" gives the place "AdManager waking". Guarded keeps an exception inside
// the step from reaching the engine's lifecycle call.
void AdManager::RunStep(std::string_view step, const std::function<void()>& action) const {
  const std::string place = fmt::format("AdManager {}", step);
  Debug(place);
  Guarded({.place = place}, action);
}

void AdManager::Debug(std::string line) const {
  // Callers build their text whether or not isDebug is set; only the writing depends on it.
  if (isDebug) Log::Info(std::move(line));
}

}  // namespace kastrell
