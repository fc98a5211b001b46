/*
 * Checks how one scene gives way to another: behind a progress bar, behind a fade, or after a
 * question. Each test loads a start scene, asks for a change and steps simulated time, reading the
 * cover, the bar and the active scene on the way. Several tests ask again while a change is
 * running, where the first request must win until its scene has arrived.
 */
#include "engine/store/preferences.h"
#include "engine/ui/image.h"
#include "shell/navigation.h"
#include "shell/scene_handler.h"
#include "shell/shell_fixture.h"

namespace kastrell {
namespace {

struct SceneChangeTest : ShellFixture {
  static SceneHandler& Handler() { return Find<SceneHandler>("SceneHandler"); }
  static float Cover() { return Find<Image>("TransitionCanvas/Fade").color.a; }
};

TEST_F(SceneChangeTest, TheEditorLoadsBehindABarWithAllItsCaptions) {
  LoadScene(menu);
  Handler().LoadSceneWithProgressBar(editor);
  std::vector<std::string> captions;
  std::vector<float> fills;
  // Samples before each step and stops as soon as the menu is left, so the last sample shows the
  // bar just before the change. The limit of 100 frames ends the loop if the scene never changes.
  for (int frame = 0; frame < 100 && ActiveScene() == menu; ++frame, Step()) {
    const std::string caption = TextOf("LoaderCanvas/Caption");
    // A caption stays up for several frames, so only a change of text is recorded.
    if (captions.empty() || captions.back() != caption) captions.push_back(caption);
    fills.push_back(Find<Image>("ProgressBar").fillAmount);
  }
  EXPECT_EQ(ActiveScene(), editor);
  EXPECT_EQ(captions, Constants::BuildSceneLoadingStringList);
  EXPECT_TRUE(std::ranges::is_sorted(fills));
  EXPECT_EQ(fills.back(), 1);
  EXPECT_FALSE(IsShown("LoaderCanvas"));
}

TEST_F(SceneChangeTest, OtherScenesLoadWithTheBarAlone) {
  LoadScene(menu);
  Handler().LoadSceneWithProgressBar(savedBuilds);
  EXPECT_TRUE(IsShown("ProgressBar"));
  EXPECT_FALSE(IsShown("LoaderCanvas/Caption"));
  ASSERT_TRUE(Reaches(savedBuilds));
  EXPECT_EQ(TextOf("HeaderTitle"), "Load Build");
  EXPECT_EQ(TextOf("HeaderVersion"), "V0.35");
}

TEST_F(SceneChangeTest, AFadeTakesHalfASecondEachWay) {
  LoadScene(savedBuilds);
  Navigation::MainMenuScene();
  // A quarter of a second is half of the half-second fade, hence an alpha near 0.5. The next 0.2 s
  // bring the total to 0.45 s, just short of the change.
  StepSeconds(0.25f);
  EXPECT_NEAR(Cover(), 0.5f, 0.05f);
  StepSeconds(0.2f);
  EXPECT_EQ(ActiveScene(), savedBuilds);

  ASSERT_TRUE(Reaches(menu));
  EXPECT_LT(Pixel({720, 400}).b, 0.06f);
  StepSeconds(0.25f);
  EXPECT_NEAR(Cover(), 0.5f, 0.08f);
  // Together with the 0.25 s above this makes 0.6 s, enough for the half-second clearing to end
  // and the canvas to hide.
  StepSeconds(0.35f);
  EXPECT_FALSE(IsShown("TransitionCanvas"));
}

TEST_F(SceneChangeTest, NoSecondChangeStartsDuringTheFirst) {
  const std::vector<std::function<void(const std::string&)>> ways{
      [](const std::string& scene) { Handler().ChangeScene(scene); },
      [](const std::string& scene) { Handler().LoadSceneWithProgressBar(scene); },
      [](const std::string& scene) { SceneHandler::LoadSceneWithFade(scene); },
      [](const std::string& scene) { Handler().StartFade(scene, 0.2f, Color::white); }};
  // Runs all 16 ordered pairs, each way against itself included. Every later request names the
  // editor, so arriving there would show that one got through.
  for (const auto& first : ways) {
    LoadScene(menu);
    first(savedBuilds);
    for (const auto& second : ways) second(editor);
    StepSeconds(2);
    EXPECT_EQ(ActiveScene(), savedBuilds);
    EXPECT_FALSE(IsShown("TransitionCanvas"));
  }
}

TEST_F(SceneChangeTest, ASecondClickStartsNoSecondChange) {
  Preferences::SetInt("AgreementConsent", 1);
  LoadScene(menu);
  Click("New Build");
  Click("Load Build");
  ASSERT_TRUE(Reaches(editor));
  // Keeps stepping after the arrival, so that a second change that was merely queued would have
  // time to show.
  StepSeconds(1.5f);
  EXPECT_EQ(ActiveScene(), editor);

  LoadScene(savedBuilds);
  if (IsShown("Cancel")) Choose("Cancel");
  Click("Home");
  Click("New Build");
  ASSERT_TRUE(Reaches(menu));
  StepSeconds(1.5f);
  EXPECT_EQ(ActiveScene(), menu);
}

TEST_F(SceneChangeTest, AFadeMayStartWhileTheLastOneIsClearing) {
  LoadScene(menu);
  Navigation::LoadBuildScene();
  ASSERT_TRUE(Reaches(savedBuilds));
  // About 0.3 s of the half-second clearing has passed, so the cover is still at roughly 0.4 when
  // the next fade begins.
  StepSeconds(0.3f);
  Navigation::MainMenuScene();
  ASSERT_TRUE(Reaches(menu));
  StepSeconds(0.7f);
  EXPECT_FALSE(IsShown("TransitionCanvas"));
}

TEST_F(SceneChangeTest, LeavingTheEditorAsksFirst) {
  LoadScene(editor);
  EXPECT_EQ(TextOf("HeaderTitle"), "New Build");
  Choose("Home");
  EXPECT_EQ(TextOf("Title Text"), "Return to main menu?");
  Choose("Cancel");
  EXPECT_EQ(ActiveScene(), editor);
  // Cancelling must leave the question askable again, so the second round starts from the same
  // button.
  Choose("Home");
  Choose("OK");
  EXPECT_EQ(ActiveScene(), menu);
}

TEST_F(SceneChangeTest, AHeaderInAnUnknownSceneKeepsItsTitle) {
  // Registers a scene whose name the header does not know, with a label already filled in. The
  // error is logged, and the label must keep its text instead of being blanked.
  SceneManager::Instance().Register("Elsewhere", {{}, [] {
                                                    Object& bar = Object::Create("Bar");
                                                    bar.Add<Navigation>().HeaderTitle =
                                                        bar.Add<Label>("Authored");
                                                  }});
  ExpectError("Scene header error: ");
  LoadScene("Elsewhere");
  EXPECT_EQ(TextOf("Bar"), "Authored");
}

}  // namespace
}  // namespace kastrell
