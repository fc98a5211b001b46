#include <fmt/chrono.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include "editing/player_input_new.h"
#include "engine/core/png.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "storage/storage_fixture.h"

namespace kastrell {
namespace {

class ScreenshotTest : public StorageFixture {
 protected:
  static PlayerInputNew& PlayerInput() { return Find<PlayerInputNew>("PlayerInput"); }
  static std::string Album() { return Folders::Pictures() + "/Kastrell/"; }

  /// Up to the camera button, which it leaves shown.
  void StartExport() {
    Click("Screenshot");
    StepSeconds(0.3f);
    EXPECT_EQ(NoticeTitle(), "Export Image Screenshot");
    Click("NotificationModal(Clone)/OK");
    StepSeconds(0.3f);
  }

  void TakePicture() {
    Click("Take Screenshot");
    Step(2);
    StepSeconds(0.3f);
  }
};

TEST_F(ScreenshotTest, FramesWithPanAndZoomThenSavesAnOpaquePictureUnderAFreeName) {
  SelectableUnit& mag = Place("curved_mag");
  SelectOnly({mag});
  // Taken names for the seconds that the export may fall in, so it has to find another.
  const std::time_t now = std::time(nullptr);
  std::filesystem::create_directories(Album());
  for (std::time_t second = now; second < now + 60; ++second) {
    std::ofstream(Album() +
                  fmt::format("Screenshot_{:%Y-%m-%d-%H-%M-%S}.png", fmt::localtime(second)))
        << "taken";
  }

  StartExport();
  EXPECT_FALSE(IsShown("Save")) << "the interface is hidden";
  EXPECT_TRUE(IsShown("Take Screenshot"));
  EXPECT_TRUE(PlayerInput().IsPanZoomToolEnabled);
  EXPECT_TRUE(Selection().SelectedUnits.empty());
  TakePicture();

  EXPECT_EQ(NoticeTitle(), "Image Saved!");
  const std::string message = NoticeMessage();
  const std::string prefix = "Screenshot saved to gallery as ";
  ASSERT_TRUE(message.starts_with(prefix + "Screenshot_")) << message;
  const std::string fileName = message.substr(prefix.size());
  EXPECT_TRUE(fileName.ends_with("_2.png")) << fileName;
  const Bitmap picture = DecodePng(ReadFile(Album() + fileName));
  EXPECT_EQ(picture.size, IVec2(1440, 810));
  EXPECT_EQ(picture.At(0, 0).a, 1);
  EXPECT_TRUE(IsShown("Save"));
  EXPECT_FALSE(IsShown("Take Screenshot"));
  EXPECT_FALSE(PlayerInput().IsPanZoomToolEnabled);
  EXPECT_TRUE(Selection().SelectedUnits.empty());
}

TEST_F(ScreenshotTest, EscapeOrACloseButtonBacksOutOfTheNoticeOrOfFramingWithoutAPicture) {
  struct Case {
    const char* name;
    bool isFraming;
    std::function<void()> leave;
  };
  const std::vector<Case> cases = {
      {"Escape on the notice", false, [this] { PressKey(Key::Escape); }},
      {"the notice's close button", false, [this] { Click("NotificationModal(Clone)/Close"); }},
      {"Escape while framing", true, [this] { PressKey(Key::Escape); }},
      {"the cancel button while framing", true, [this] { Click("Cancel Screenshot"); }},
  };
  PlayerInput().IsPanZoomToolEnabled = true;
  for (const auto& [name, isFraming, leave] : cases) {
    SCOPED_TRACE(name);
    SelectableUnit& mag = Place("curved_mag");
    SelectOnly({mag});
    if (isFraming) {
      StartExport();
    } else {
      Click("Screenshot");
      StepSeconds(0.3f);
    }
    leave();
    StepSeconds(0.5f);
    EXPECT_TRUE(IsShown("Save"));
    EXPECT_FALSE(IsShown("Take Screenshot"));
    EXPECT_FALSE(IsShown("NotificationModal(Clone)")) << "nothing to report";
    EXPECT_TRUE(PlayerInput().IsPanZoomToolEnabled);
    EXPECT_EQ(Selection().IsSelected(mag), !isFraming) << "only framing clears the selection";
    EXPECT_FALSE(std::filesystem::exists(Album()));
  }
  SelectOnly({Newest()});
  PressKey(Key::Escape);
  EXPECT_EQ(Selection().GetCountOfUnitsSelected(), 1)
      << "Escape outside the export changes nothing";
}

TEST_F(ScreenshotTest, ARefusedGalleryIsReportedAndTheEditorRestored) {
  PlayerInput().IsPanZoomToolEnabled = true;
  AllowErrors();
  FailWrites(SafeWriter::Step::Write, EACCES);
  StartExport();
  TakePicture();
  EXPECT_EQ(NoticeTitle(), "Export Failed");
  EXPECT_TRUE(IsShown("Save"));
  EXPECT_TRUE(PlayerInput().IsPanZoomToolEnabled);
  EXPECT_FALSE(std::filesystem::exists(Album()) && !std::filesystem::is_empty(Album()));
}

}  // namespace

}  // namespace kastrell
