#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace kastrell {

/// The application's way to the ad network: starts it, tells it of pauses, and shows the
/// advertisement that follows a saved build.
class AdManager final : public Component {
 public:
  bool IsSKDReady = false;
  bool isDebug = false;
  std::string appKey;

  AdManager();

  /// The scene's wrapper. Tests false in a scene without one.
  static Ref<AdManager> Instance() { return instance; }

  void Initilize() const;
  void LoadInterstitialAd() const;
  /// Shows nothing when no advertisement is ready or its placement is capped.
  void ShowSaveBuildInterstitialAd() const;

  static void LoadBannerAd();
  static void DisplayBanner();
  static void HideBanner();
  static void DestroyBanner();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool isPaused) const;

  void SdkInitializationCompletedEvent();
  void InterstitialOnAdReadyEvent(const std::string& adInfo) const;
  void InterstitialOnAdLoadFailed(const std::string& error) const;
  void InterstitialOnAdOpenedEvent(const std::string& adInfo) const;
  void InterstitialOnAdShowSucceededEvent(const std::string& adInfo) const;
  void InterstitialOnAdShowFailedEvent(const std::string& error, const std::string& adInfo) const;
  void InterstitialOnAdClosedEvent(const std::string& adInfo) const;

  void RunStep(std::string_view step, const std::function<void()>& action) const;
  void Debug(std::string line) const;

  static inline Ref<AdManager> instance;
};

}  // namespace kastrell
