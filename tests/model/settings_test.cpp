#include "engine/gfx/camera.h"
#include "engine/platform/app_control.h"
#include "model/constants.h"
#include "model/settings_manager.h"
#include "model/theme_manager.h"
#include "support/editor_fixture.h"

namespace kastrell {
namespace {

class SettingsTest : public EditorFixture {
 protected:
  static constexpr const char* path = "settings/SettingsFile.vrx";

  static SettingsManager& Settings() { return SettingsManager::Instance(); }

  void OpenEditorInNewRun() {
    Restart();
    LoadScene(Constants::WeaponBuildSceneName);
  }
};

TEST_F(SettingsTest, SavedSettingsHoldInTheNextRunAndUnsavedOnesDoNot) {
  const Color background{0.1f, 0.2f, 0.3f, 1};
  Settings().SetIsLightMode(false);
  Settings().SetIsDarkMode(true);
  Settings().SetBackgroundColor(background);
  Settings().SnapDistance = 1.7f;
  Settings().FPSLimit = 30;
  Settings().SaveSettings();
  const std::string saved = ReadDataFile(path);
  Settings().SnapParts = false;

  OpenEditorInNewRun();
  EXPECT_TRUE(ThemeManager::Instance().IsDarkTheme());
  EXPECT_EQ(Camera::Main()->backgroundColor, background);
  EXPECT_EQ(AppControl::TargetFrameRate(), 30);
  Settings().SaveSettings();
  EXPECT_EQ(ReadDataFile(path), saved);
}

TEST_F(SettingsTest, DamageGivesTheFallbackAndAnErrorAndSavingWorksAgain) {
  AllowErrors();
  for (const char* content : {"{\"version\": 1, \"SnapDistance\": \"far\"}",
                              "{\"version\": 1, \"SnapDistance\": 1e99}", "\x01{{"}) {
    WriteDataFile(path, content);
    logEntries.clear();
    OpenEditorInNewRun();
    EXPECT_EQ(Settings().SnapDistance, SettingsManager::SnapDistanceDefault);
    EXPECT_THAT(logEntries, testing::Contains(testing::Property(&LogEntry::IsError, true)));

    Settings().SnapDistance = 2;
    Settings().SaveSettings();
    OpenEditorInNewRun();
    EXPECT_EQ(Settings().SnapDistance, 2);
  }
}

}  // namespace

}  // namespace kastrell
