/*
 * Changes editor settings, saves them, starts the program anew and checks what the new run takes
 * over from the file. Restart() begins a run without a scene, and loading the build scene then
 * opens the editor, so tests can look at the state before and after that point. Saved files are
 * also compared as text, since loading and saving again must reproduce them. Further tests cover
 * theme announcements, a second control object and damaged files.
 */
#include "engine/gfx/camera.h"
#include "engine/platform/app_control.h"
#include "model/constants.h"
#include "model/game_control.h"
#include "model/instance_registry.h"
#include "model/settings_manager.h"
#include "model/theme_manager.h"
#include "support/editor_fixture.h"

namespace kastrell {
namespace {

class SettingsTest : public EditorFixture {
 protected:
  static constexpr const char* path = "settings/SettingsFile.vrx";

  // The manager is asked for on each call, so no test carries a reference to it across a
  // Restart().
  static SettingsManager& Settings() { return SettingsManager::Instance(); }

  void OpenEditorInNewRun() {
    Restart();
    LoadScene(Constants::WeaponBuildSceneName);
  }

  // Kept apart from the other settings because the reset test needs to set just these three by
  // themselves as well.
  static void ChangeWhatAResetKeeps() {
    Settings().DefaultBindings = std::vector<std::string>{"<Keyboard>/q"};
    Settings().DrawingFillColor = Color::Rgb(0x010203);
    Settings().SetDrawingColor(Color::Rgb(0x040506));
  }

  /// Each of the twenty away from its default and from the others, so that a mix-up shows.
  static void ChangeEverySetting() {
    // The three set here and the seventeen below make up the twenty. The colours run through the
    // bytes 01 to 12 without repeating one, so swapped colours or swapped channels would show too.
    ChangeWhatAResetKeeps();
    SettingsManager& settings = Settings();
    settings.SnapParts = false;
    settings.ShowAttachPoints = false;
    settings.IsMuted = true;
    settings.ShowSelectedHighlightBox = false;
    settings.FPSLimit = 24;
    settings.SetShowFPS(true);
    settings.SetIsLightMode(false);
    settings.SetIsDarkMode(true);
    settings.SetShowLayerWindow(false);
    settings.SetShowPropertiesWindow(false);
    settings.SetBackgroundColor(Color::Rgb(0x070809));
    settings.SelectedHighlightColor = Color::Rgb(0x0A0B0C);
    settings.AttachPointInRangeColor = Color::Rgb(0x0D0E0F);
    settings.AttachPointOutOfRangeColor = Color::Rgb(0x101112);
    settings.SnapDistance = 1.5f;
    settings.ZoomLevel = 2.5f;
    settings.PartMovementSpeed = 3.5f;
  }
};

TEST_F(SettingsTest, EachOfTheTwentyComesBackAndAResetKeepsOnlyTheDrawingColoursAndBindings) {
  ChangeEverySetting();
  Settings().SaveSettings();
  const std::string saved = ReadDataFile(path);

  // A setting that was not written or not read back would stand at its default in this run, and
  // the file saved next would differ from the first.
  OpenEditorInNewRun();
  Settings().SaveSettings();
  EXPECT_EQ(ReadDataFile(path), saved);

  Settings().ResetDefaultSettings();
  Settings().SaveSettings();
  const std::string reset = ReadDataFile(path);
  Restart();
  ChangeWhatAResetKeeps();
  Settings().SaveSettings();
  EXPECT_EQ(ReadDataFile(path), reset);
}

TEST_F(SettingsTest, SavedSettingsHoldInTheNextRunAndUnsavedOnesDoNot) {
  // The colour is compared exactly after the restart, so these fractions have to survive being
  // written as text without rounding.
  const Color background{0.1f, 0.2f, 0.3f, 1};
  Settings().SetIsLightMode(false);
  Settings().SetIsDarkMode(true);
  Settings().SetBackgroundColor(background);
  Settings().SnapDistance = 1.7f;
  Settings().FPSLimit = 30;
  // Those that nothing reads are kept all the same.
  Settings().IsMuted = true;
  Settings().ZoomLevel = 3.5f;
  // The second entry is not ASCII, so the text encoding is tested along with the list.
  Settings().DefaultBindings = std::vector<std::string>{"<Keyboard>/d", "Ä"};
  Settings().SaveSettings();
  const std::string saved = ReadDataFile(path);
  // Changed after saving. Were it kept, the file written by the next run would differ from the
  // saved one.
  Settings().SnapParts = false;

  OpenEditorInNewRun();
  // The loaded values must be applied and not just stored, so the theme, the camera and the frame
  // rate are asked directly.
  EXPECT_TRUE(ThemeManager::Instance().IsDarkTheme());
  EXPECT_EQ(Camera::Main()->backgroundColor, background);
  EXPECT_EQ(AppControl::TargetFrameRate(), 30);
  Settings().SaveSettings();
  EXPECT_EQ(ReadDataFile(path), saved);
}

TEST_F(SettingsTest, DarkModeFromTheFileHoldsFromTheStartAndAResetLeavesTheDrawingColours) {
  Settings().SetIsLightMode(false);
  Settings().SetIsDarkMode(true);
  Settings().SaveSettings();
  Restart();
  EXPECT_EQ(ThemeManager::Instance().CurrentThemeType(), "Dark") << "before any scene";
  std::vector<ThemeManager::OnThemeChangedArgs> changes;
  // Subscribed between the restart and the loading of the scene, to catch the changes that opening
  // the editor makes.
  ThemeManager::Instance().OnThemeChanged.Subscribe(
      [&](const auto& args) { changes.push_back(args); });
  LoadScene(Constants::WeaponBuildSceneName);
  // The editor's reset passes through the light palette before its first frame is drawn.
  ASSERT_EQ(changes.size(), 2);
  // The second change is the last one, so the editor ends up dark after having passed through
  // light.
  EXPECT_TRUE(changes[1].isDarkMode);
  EXPECT_FALSE(changes[1].isLightMode);
  EXPECT_EQ(ThemeManager::Instance().CurrentThemeType(), "Dark");

  const Color red = Color::Rgb(0xFF0000);
  Settings().DrawingFillColor = red;
  Settings().SetDrawingColor(red);
  int darkAnnounced = 0;
  Settings().OnIsDarkMode.Subscribe([&] { ++darkAnnounced; });
  Settings().ResetDefaultSettings();
  EXPECT_EQ(ThemeManager::Instance().CurrentThemeType(), "Light");
  // The reset adds a single change, the one to light, and never announces dark mode on the way.
  EXPECT_EQ(changes.size(), 3);
  EXPECT_EQ(darkAnnounced, 0);
  EXPECT_EQ(Settings().DrawingFillColor, red);
  EXPECT_EQ(Settings().DrawingColor(), red);
}

TEST_F(SettingsTest, ASecondControlGoesAndLeavesTheSelectionAndTheRegistryAlone) {
  SelectableUnit& part = Place("curved_mag");
  SelectOnly({part});
  GameControl* control = GameControl::Instance();
  // A Ref becomes empty when its object is destroyed, which is how the removal of the second
  // control is seen after the step.
  const Ref<GameControl> second = Object::Create("Second Control").Add<GameControl>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(GameControl::Instance(), control);
  EXPECT_TRUE(Selection().IsSelected(part));
  EXPECT_EQ(InstanceRegistry::Instance().placedInstances.size(), 1);
}

TEST_F(SettingsTest, DamageGivesTheFallbackAndAnErrorAndSavingWorksAgain) {
  AllowErrors();
  // The three cases are a value of the wrong type, a number beyond the range of a float (about
  // 3.4e38) and text that is not JSON at all.
  for (const char* content : {"{\"version\": 1, \"SnapDistance\": \"far\"}",
                              "{\"version\": 1, \"SnapDistance\": 1e99}", "\x01{{"}) {
    WriteDataFile(path, content);
    // Cleared in every round, so that an error from the previous content cannot satisfy the check
    // below.
    logEntries.clear();
    OpenEditorInNewRun();
    EXPECT_EQ(Settings().SnapDistance, SettingsManager::SnapDistanceDefault);
    EXPECT_THAT(logEntries, testing::Contains(testing::Property(&LogEntry::IsError, true)));

    Settings().SnapDistance = 2;
    Settings().SaveSettings();
    // The value has to come back from disk in another run, which shows that saving replaced the
    // damaged content.
    OpenEditorInNewRun();
    EXPECT_EQ(Settings().SnapDistance, 2);
  }
}

}  // namespace

}  // namespace kastrell
