/*
 * Sets out what can be asked of an advertisement service and the events that tell how it went.
 * Loading and showing return nothing, so their outcome comes through the events, while readiness
 * and capping are asked for directly.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace kastrell {

/// The advertisement service. Its events are raised on the frame loop.
class AdNetwork : public Service<AdNetwork> {
 public:
  enum class BannerSize : std::uint8_t { Standard };
  enum class BannerPosition : std::uint8_t { Top, Bottom };

  // The service describes its advertisements and failures in words of its own.
  using AdInfo = const std::string&;
  using AdError = const std::string&;

  Event<> OnInitializationCompleted;
  // The text is passed by reference, so a handler that needs it later has to copy it.
  Event<AdInfo> OnInterstitialReady;
  Event<AdError> OnInterstitialLoadFailed;
  Event<AdInfo> OnInterstitialOpened;
  Event<AdInfo> OnInterstitialShowSucceeded;
  // Error first, then advertisement. Both are strings, so swapping them would still compile.
  Event<AdError, AdInfo> OnInterstitialShowFailed;
  Event<AdInfo> OnInterstitialClosed;

  virtual ~AdNetwork() = default;

  virtual void ValidateIntegration() = 0;
  virtual void Initialize(std::string_view appKey) = 0;
  virtual void SetPaused(bool isPaused) = 0;

  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsPlacementCapped(std::string_view placement) const = 0;
  virtual void ShowInterstitial(std::string_view placement) = 0;
};

}  // namespace kastrell
