/*
 * Checks when the ad manager calls the ad network and what it logs, with a scripted network that
 * records each call as a line of text. Some tests load the editor scene, which brings its own
 * manager, and others spawn one directly. The order of the recorded calls is part of what is
 * checked.
 */
#include "shell/ad_manager.h"

#include "engine/platform/app_control.h"
#include "shell/shell_fixture.h"
#include "support/scripted_services.h"

namespace kastrell {
namespace {

using testing::ElementsAre;

struct AdManagerTest : ShellFixture {
  ScriptedAdNetwork& ads = Script<ScriptedAdNetwork>();
};

TEST_F(AdManagerTest, TheEditorStartsTheNetworkOnceAndASecondWrapperGoes) {
  // Set before the scene loads, because loading it starts the network with this key.
  Deployment::Instance().adAppKey = "123456789";
  LoadScene(editor);
  const auto first = AdManager::Instance();
  const Ref<AdManager> second = Spawn<AdManager>();
  Step();
  // The extra manager is gone after one step, which turns its Ref false, while the first stays the
  // instance.
  EXPECT_FALSE(second);
  EXPECT_TRUE(first && AdManager::Instance() == first);
  EXPECT_EQ(std::ranges::count(ads.calls, "init 123456789"), 1);
  LoadScene(menu);
  EXPECT_FALSE(AdManager::Instance());
}

TEST_F(AdManagerTest, SkipsTheStartOfAReadyNetworkAndForwardsPauses) {
  Spawn<AdManager>();
  // Raised before the manager's first step, so it finds the network ready: the calls below hold no
  // init.
  ads.OnInitializationCompleted.Raise();
  Step();
  AppControl::Instance().OnPause.Raise(true);
  AppControl::Instance().OnPause.Raise(false);
  EXPECT_THAT(ads.calls, ElementsAre("pause", "resume"));
  EXPECT_FALSE(HasLogged("AdManager"));
}

TEST_F(AdManagerTest, ShowsOnlyWhatIsReadyAndNotCapped) {
  auto& manager = Spawn<AdManager>();
  manager.isDebug = true;
  // Of the four rounds only the ready, uncapped one shows an ad. Two rounds are capped, but just
  // one logs it.
  for (const bool isReady : {false, true}) {
    for (const bool isCapped : {false, true}) {
      ads.isReady = isReady;
      ads.isCapped = isCapped;
      manager.ShowSaveBuildInterstitialAd();
    }
  }
  EXPECT_THAT(ads.calls, ElementsAre("show SaveGameInterstital"));
  EXPECT_EQ(LogLines("--- Interstitial Capped ---").size(), 1);
}

TEST_F(AdManagerTest, ListensOnlyWhileEnabled) {
  auto& manager = Spawn<AdManager>();
  manager.isDebug = true;
  manager.SetEnabled(false);
  ads.OnInterstitialShowFailed.Raise("unheard", "ad");
  manager.SetEnabled(true);
  ads.OnInterstitialShowFailed.Raise("no fill", "ad");
  EXPECT_THAT(
      LogLines("I got"),
      ElementsAre(
          "AdManager: I got InterstitialOnAdShowFailedEvent With Error no fill And AdInfo ad"));
}

}  // namespace
}  // namespace kastrell
