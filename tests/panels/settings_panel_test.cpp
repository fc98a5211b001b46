/*
 * Works the settings panel and its colour pickers by clicks and checks the settings, the camera,
 * the frame rate and the files they end in. The constructor opens the panel, so every test begins
 * with it on screen. Changes act at once, while the settings file appears only with Save and
 * Close.
 */
#include "engine/gfx/camera.h"
#include "engine/platform/app_control.h"
#include "engine/store/data_files.h"
#include "engine/ui/color_picker.h"
#include "model/settings_manager.h"
#include "model/theme_manager.h"
#include "support/editor_fixture.h"

namespace kastrell {
namespace {

class SettingsPanelTest : public EditorFixture {
 protected:
  SettingsPanelTest() { ClickAndSettle("Settings"); }

  void ClickAndSettle(std::string_view name) {
    Click(name);
    StepSeconds(0.3f);
  }

  static SettingsManager& Settings() { return SettingsManager::Instance(); }
  static ColorPicker& Picker() { return Find<ColorPicker>("Color Picker(Clone)"); }
  static size_t SwatchCount() { return Find("Swatches").Children().size(); }
};

TEST_F(SettingsPanelTest, ChangesHoldAtOnceAndResetUndoesThem) {
  // Taken before anything changes; the last check reads the pixel here once the panel has closed.
  const Vec2 layersHeader = ScreenPosition(Find("Drag Handle"));
  Click("Theme/Dark");
  Click("Snap Parts/Off");
  ClickAndSettle("FPS Cap");
  Click("100 FPS");
  EXPECT_EQ(Camera::Main()->backgroundColor, ThemeManager::Dark.camera);
  EXPECT_FALSE(Settings().SnapParts);
  EXPECT_EQ(AppControl::TargetFrameRate(), 100);

  Click("Reset");
  EXPECT_TRUE(Settings().SnapParts);
  // The default of -1 comes back in place of the 100 chosen above.
  EXPECT_EQ(AppControl::TargetFrameRate(), -1);
  EXPECT_FALSE(DataFiles::Exists("settings/SettingsFile.vrx"));
  ClickAndSettle("Save and Close");
  EXPECT_TRUE(DataFiles::Exists("settings/SettingsFile.vrx"));
  EXPECT_EQ(Pixel(layersHeader), ThemeManager::Light.header);
}

TEST_F(SettingsPanelTest, ColourIsKeptOnDoneAndLeftExactlyAsItWasOnCancel) {
  ClickAndSettle("In Range Color");
  Picker().SetFromHex("0000FFFF");
  ClickAndSettle("Cancel");
  EXPECT_EQ(Settings().AttachPointInRangeColor, SettingsManager::AttachPointInRangeColorDefault);

  ClickAndSettle("Background Color");
  Picker().SetFromHex("0000FFFF");
  ClickAndSettle("Done");
  EXPECT_EQ(Camera::Main()->backgroundColor, Color::Rgb(0x0000FF));
}

TEST_F(SettingsPanelTest, SwatchesOutliveThePopupAndADamagedFileAndStopAtTwenty) {
  // The damaged file has to be in place before the picker opens and reads its swatches.
  WriteDataFile("colorscolorSwatches.vrx", "not a file of ours");
  ExpectError("");
  ClickAndSettle("Selection Color");
  EXPECT_EQ(SwatchCount(), 0);
  Click("ErrorWindow/Close");
  Picker().SetFromHex("11223380");
  // One click more than the limit: the twenty-first must add nothing.
  for (int i = 0; i < 21; ++i) Click("Add Swatch");
  // Cancel drops the picked colour but not the swatches, which the next picker shows again.
  ClickAndSettle("Cancel");

  ClickAndSettle("Selection Color");
  ASSERT_EQ(SwatchCount(), 20);
  Click("Swatch(Clone)");
  EXPECT_EQ(Picker().CurrentColor().ToHex(), "11223380");
  Click("Delete Swatch");
  // The second click has to find nothing to delete, so 20 swatches become 19 and not 18.
  Click("Delete Swatch");
  EXPECT_EQ(SwatchCount(), 19);
}

}  // namespace

}  // namespace kastrell
