/*
 * Walks through the main menu as a user would: the consent dialog, the links, the credits and the
 * ways into the other scenes. Restart stands between the steps where something has to outlast the
 * run, and the menu is then loaded again. What a choice led to is read from the active scene, the
 * text on screen, the stored preferences or the addresses the browser was given.
 */
#include "engine/platform/app_control.h"
#include "engine/store/preferences.h"
#include "shell/shell_fixture.h"
#include "support/test_server.h"

namespace kastrell {
namespace {

using MainMenuTest = ShellFixture;

TEST_F(MainMenuTest, OnlyOkIsConsentAndItLasts) {
  LoadScene(menu);
  Choose("New Build");
  EXPECT_EQ(TextOf("Title Text"), "Agreement Consent");
  EXPECT_FALSE(Preferences::HasKey("AgreementConsent")) << "an open dialog is no agreement";

  // Restarts with the dialog still unanswered, so the question has to come up again.
  Restart();
  LoadScene(menu);
  Choose("New Build");
  EXPECT_EQ(TextOf("Title Text"), "Agreement Consent");
  Choose("Cancel");
  EXPECT_EQ(ActiveScene(), menu);
  EXPECT_FALSE(Preferences::HasKey("AgreementConsent"));

  Choose("Load Build");
  Click("OK");
  ASSERT_TRUE(Reaches(savedBuilds));

  Restart();
  LoadScene(menu);
  // No OK this time: the consent given before the restart leads straight to the editor.
  Click("New Build");
  EXPECT_TRUE(Reaches(editor));
}

TEST_F(MainMenuTest, ADamagedPreferencesFileCountsAsEmpty) {
  // The text breaks off after the LaunchCount key. The consent in front of it could still be read,
  // but must not count.
  WriteDataFile("preferences.json", R"({"formatVersion":1,"AgreementConsent":1,"LaunchCount")");
  Restart();
  LoadScene(menu);
  // The count starts again from nothing, and this launch makes it 1.
  EXPECT_EQ(Preferences::GetInt("LaunchCount"), 1);
  Choose("New Build");
  EXPECT_EQ(TextOf("Title Text"), "Agreement Consent");
  Choose("OK");
  ASSERT_TRUE(Reaches(editor));

  Restart();
  LoadScene(menu);
  Click("New Build");
  EXPECT_TRUE(Reaches(editor)) << "the consent was kept in a sound file";
}

TEST_F(MainMenuTest, LinksOpenTheirAddressesAndCreditsANotice) {
  Deployment& deployment = Deployment::Instance();
  deployment.privacyUrl = "https://example.org/privacy.html";
  deployment.communityUrl = "https://example.org/chat";
  deployment.videosUrl = "https://example.org/videos";
  LoadScene(menu);
  for (const char* name : {"Privacy", "Community", "Videos", "Credits"}) Choose(name);
  // Four choices but three addresses, in the order chosen: Credits opens a popup instead.
  EXPECT_THAT(browser->opened, testing::ElementsAre(deployment.privacyUrl, deployment.communityUrl,
                                                    deployment.videosUrl));
  EXPECT_EQ(TextOf("Popup/Title"), "Credits");
  EXPECT_EQ(TextOf("Title Text"), "Courtesy of");
}

TEST_F(MainMenuTest, ShowsABuildAndFitsEveryScreen) {
  const std::pair<const char*, IVec2> screens[] = {
      {"Linux", {960, 540}}, {"Linux", {3840, 2160}}, {"Android", {2340, 1080}}};
  for (const auto& [platform, size] : screens) {
    Deployment::Instance().platformName = platform;
    Resize(size);
    LoadScene(menu);
    const Rect showcase = ScreenRect(Find("Showcase"));
    // The showcase needs more than a third of the height, for instance over 180 of 540 pixels.
    EXPECT_GT(showcase.Size().y, static_cast<float>(size.y) / 3) << platform;
    EXPECT_GE(ScreenRect(Find("Credits")).min.y, 0) << platform;
    Choose("Credits");
    EXPECT_GE(ScreenRect(Find("OK")).min.y, 0) << platform;
  }
  Resize({960, 540});
  LoadScene(menu);
  const Bitmap withBuild = Screenshot();
  // The same screen without the showcase has to look different, which proves that a build was
  // really drawn there.
  Find<Graphic>("Showcase").SetEnabled(false);
  EXPECT_TRUE(Screenshot().rgba != withBuild.rgba);
}

// The fixture fails the test on any logged error.
TEST_F(MainMenuTest, AFirstVisitToEverySceneNeedsNoServer) {
  TestServer silent;
  // The server takes requests but never answers, so a scene that waited for it would get stuck
  // here.
  silent.HoldAnswers(true);
  for (const char* platform : {"Linux", "Android"}) {
    Restart();
    // A restart keeps the preferences, so the consent from the first round has to go or the second
    // would not be a first visit.
    Preferences::DeleteKey("AgreementConsent");
    Deployment::Instance().platformName = platform;
    Deployment::Instance().serverUrl = silent.Url();
    LoadScene(menu);
    Choose("New Build");
    Choose("OK");
    ASSERT_EQ(ActiveScene(), editor);
    Choose("Home");
    Choose("OK");
    Choose("Load Build");
    ASSERT_EQ(ActiveScene(), savedBuilds);
    // The dialog is closed only if this scene shows one; left open, it would be in the way of
    // Home.
    if (IsShown("Cancel")) Choose("Cancel");
    Click("Home");
    StepSeconds(1.2f);
    Click("Quit");
    EXPECT_TRUE(AppControl::IsQuitting()) << platform;
  }
}

}  // namespace
}  // namespace kastrell
