/*
 * Feeds frames of chosen lengths to the running editor and checks the frame rate text, then how
 * showing it depends on the setting, the events and the saved file.
 */
#include "model/settings_manager.h"
#include "shell/shell_fixture.h"

namespace kastrell {
namespace {

using FpsDisplayTest = ShellFixture;

TEST_F(FpsDisplayTest, FollowsTheSettingAndCarriesAHitchOver) {
  LoadScene(editor);
  SettingsManager& settings = SettingsManager::Instance();
  settings.OnShowFPSOn.Raise();
  EXPECT_FALSE(IsShown("FpsText"));

  settings.SetShowFPS(true);
  // 120 frames of 1/128 s and one of 1.0625 s make 121 frames in exactly 2 s, or 60.5 per second.
  for (int frame = 0; frame < 120; ++frame) app->FrameWithoutDrawing(1.f / 128);
  app->FrameWithoutDrawing(2 - 120.f / 128);
  EXPECT_EQ(TextOf("FpsText"), "60 FPS") << "60.5 rounds to the even neighbour";
  Step();
  EXPECT_EQ(TextOf("FpsText"), "1 FPS");

  settings.OnShowFPSOff.Raise();
  EXPECT_TRUE(IsShown("FpsText"));
  // Saved while on and then switched off without saving, so the reload has to bring it back.
  settings.SaveSettings();
  settings.SetShowFPS(false);
  EXPECT_FALSE(IsShown("FpsText"));

  LoadScene(editor);
  EXPECT_TRUE(IsShown("FpsText")) << "the saved setting applies when the editor starts";
}

}  // namespace
}  // namespace kastrell
