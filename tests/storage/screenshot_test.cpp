/*
 * Takes the image export through its stages: the notice, the framing with pan and zoom, the
 * picture, and each way of backing out. StartExport leads up to the camera button and TakePicture
 * goes on from there, so they are called in that order. Press, PressAt and DragOver send clicks or
 * taps depending on one flag, which lets a test run the same steps in both layouts. The checks
 * afterwards are mostly about what the editor gets back: tool, selection, pan and zoom, and its
 * hidden interface.
 */
#include <fmt/chrono.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include "drawing/drawing_settings.h"
#include "editing/player_input_new.h"
#include "editing/scale_rotate_tool.h"
#include "engine/core/png.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/renderer.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "model/commands/command_manager.h"
#include "model/layer_manager.h"
#include "storage/storage_fixture.h"

namespace kastrell {
namespace {

class ScreenshotTest : public StorageFixture {
 protected:
  static PlayerInputNew& PlayerInput() { return Find<PlayerInputNew>("PlayerInput"); }
  // Ends in a slash, so file names are appended directly.
  static std::string Album() { return Folders::Pictures() + "/Kastrell/"; }

  /// Up to the camera button, which it leaves shown.
  void StartExport() {
    Press("Screenshot");
    StepSeconds(0.3f);
    EXPECT_EQ(NoticeTitle(), "Export Image Screenshot");
    Press("NotificationModal(Clone)/OK");
    StepSeconds(0.3f);
  }

  // Needs the camera button that StartExport leaves shown. Two frames are stepped for the picture,
  // then time for the notice to appear.
  void TakePicture() {
    Press("Take Screenshot");
    Step(2);
    StepSeconds(0.3f);
  }

  /// In the touch layout taps, else clicks.
  bool isTouch = false;
  void Press(std::string_view name) { isTouch ? Tap(name) : Click(name); }
  void PressAt(Vec2 position) { isTouch ? Tap(position) : Click(position); }
  void DragOver(Vec2 from, Vec2 to) { isTouch ? TouchDrag(from, to) : Drag(from, to); }
  // The app's layout and the flag must change together, or clicks would go to the touch interface.
  // Nothing here switches back, so tests run the desktop pass first.
  void InTouchLayout() {
    UseTouchLayout();
    isTouch = true;
  }
};

/// Where the part shows on the screen, with room for a frame around it.
Rect ScreenBounds(const SelectableUnit& unit) {
  const Rect world = unit.Get<Renderer>()->WorldBounds();
  return Rect{AppFixture::ToScreen(world.min), AppFixture::ToScreen(world.max)}.Grown(8);
}

/// The pixels of two pictures of one size agree within `area`, in screen pixels from the lower
/// left.
bool AgreeWithin(const Bitmap& a, const Bitmap& b, Rect area) {
  // Clamped to the first picture only; the caller has to make sure that both are of one size.
  const IVec2 low = glm::max(IVec2(area.min), IVec2(0));
  const IVec2 high = glm::min(IVec2(area.max), a.size);
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      const Color one = a.At(x, a.size.y - 1 - y);
      const Color other = b.At(x, b.size.y - 1 - y);
      // Allows for the rounding of a stored picture: 0.02 is about 5 steps of 255. Alpha is not
      // compared.
      if (glm::distance(Vec3(one.r, one.g, one.b), Vec3(other.r, other.g, other.b)) > 0.02f) {
        return false;
      }
    }
  }
  return true;
}

TEST_F(ScreenshotTest, FramingOnlyPansAndZoomsAndGivesBackTheToolInEitherLayout) {
  const struct {
    const char* name;
    const char* button;
    ScaleRotateTool::Tool tool;
    bool draws;
  } cases[] = {{"selecting", "Select", ScaleRotateTool::Tool::Select, false},
               {"transforming", "Transform", ScaleRotateTool::Tool::ScaleRotate, false},
               {"drawing", "Draw", ScaleRotateTool::Tool::Select, true}};
  for (const bool touch : {false, true}) {
    if (touch) InTouchLayout();
    // Placed in each pass; the check for a single layer object below counts on an empty canvas
    // after the change of layout.
    SelectableUnit& mag = Place("curved_mag");
    const Vec3 start = Camera::Main()->GetTransform().Position();
    for (const auto& [name, button, tool, draws] : cases) {
      SCOPED_TRACE(std::string(touch ? "touch, " : "desktop, ") + name);
      // The drag of the previous case has moved the camera.
      Camera::Main()->GetTransform().SetPosition(start);
      Press(button);
      StartExport();
      const Vec2 on = ScreenPosition(mag.Owner());
      // Starts on the part itself, where the select and transform tools would move it and the
      // drawing tool would leave a stroke. Dragging to the right moves the camera to the left.
      DragOver(on, on + Vec2(150, 0));
      EXPECT_LT(Camera::Main()->GetTransform().Position().x, start.x - 1) << "it pans";
      // Worked out again, because panning has shifted the part on the screen.
      PressAt(ScreenPosition(mag.Owner()));
      EXPECT_TRUE(Selection().SelectedUnits.empty());
      Press("Cancel Screenshot");
      StepSeconds(0.3f);

      EXPECT_THAT(Vec2(mag.GetTransform().Position()), testing::Eq(Vec2(0)));
      EXPECT_EQ(LayerManager::Instance().LayerObjects().size(), 1) << "nothing was drawn";
      // Framing must leave nothing behind that could be undone.
      EXPECT_TRUE(CommandManager::Instance().Commands().empty());
      EXPECT_EQ(Find<ScaleRotateTool>("PlayerInput").ActiveTool(), tool);
      EXPECT_EQ(DrawingSettings::Instance().IsDrawing(), draws);
      // A second press turns drawing off again, so the next pass does not start with it on.
      if (draws) Press("Draw");
    }
  }
}

TEST_F(ScreenshotTest, APressWhileFramingPutsNoFrameIntoThePicture) {
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "desktop");
    if (touch) InTouchLayout();
    // In the middle of the view, clear of the camera button.
    SelectableUnit& mag = Place("curved_mag");
    const Vec2 middle = Camera::Main()->GetTransform().Position();
    // Shifts by the distance between the centres, as the part's origin need not lie in the middle
    // of its bounds.
    mag.GetTransform().Translate({middle - mag.Get<Renderer>()->WorldBounds().Center(), 0});
    StartExport();
    // Taken before the press, so it shows the part without a frame and serves as the pattern for
    // the saved picture.
    const Bitmap framed = Screenshot();
    const Rect around = ScreenBounds(mag);
    PressAt(ScreenPosition(mag.Owner()));
    TakePicture();
    const std::string prefix = "Screenshot saved to gallery as ";
    // Must hold before the file name is cut out of the message, since another notice has no such
    // prefix.
    ASSERT_EQ(NoticeTitle(), "Image Saved!");
    const Bitmap picture = DecodePng(ReadFile(Album() + NoticeMessage().substr(prefix.size())));
    ASSERT_EQ(picture.size, framed.size);
    EXPECT_TRUE(AgreeWithin(picture, framed, around));
    Press("NotificationModal(Clone)/Close");
    // The next pass starts without an album.
    std::filesystem::remove_all(Album());
  }
}

TEST_F(ScreenshotTest, FramesWithPanAndZoomThenSavesAnOpaquePictureUnderAFreeName) {
  SelectableUnit& mag = Place("curved_mag");
  SelectOnly({mag});
  // Taken names for the seconds that the export may fall in, so it has to find another.
  const std::time_t now = std::time(nullptr);
  std::filesystem::create_directories(Album());
  // Covers a minute from now on, more than the export should need. The names use local time, so
  // the test does too.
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
  // The plain name is taken, and the first number tried after it is 2.
  EXPECT_TRUE(fileName.ends_with("_2.png")) << fileName;
  const Bitmap picture = DecodePng(ReadFile(Album() + fileName));
  EXPECT_EQ(picture.size, IVec2(1440, 810));
  // The corner shows bare canvas, which must come out opaque as well.
  EXPECT_EQ(picture.At(0, 0).a, 1);
  EXPECT_TRUE(IsShown("Save"));
  EXPECT_FALSE(IsShown("Take Screenshot"));
  EXPECT_FALSE(PlayerInput().IsPanZoomToolEnabled);
  // The part was selected before the export, and the selection is not brought back.
  EXPECT_TRUE(Selection().SelectedUnits.empty());
}

TEST_F(ScreenshotTest, EscapeOrACloseButtonBacksOutOfTheNoticeOrOfFramingWithoutAPicture) {
  struct Case {
    const char* name;
    bool isFraming;
    std::function<void()> leave;
  };
  // The flag tells how far to go before leaving: to the notice only, or on to the framing.
  const std::vector<Case> cases = {
      {"Escape on the notice", false, [this] { PressKey(Key::Escape); }},
      {"the notice's close button", false, [this] { Click("NotificationModal(Clone)/Close"); }},
      {"Escape while framing", true, [this] { PressKey(Key::Escape); }},
      {"the cancel button while framing", true, [this] { Click("Cancel Screenshot"); }},
  };
  // On from the start, so the check below tells a value that was put back from one that is simply
  // switched off.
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
    // The folder may only be made once there is a picture to save.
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
  // Set before the picture is taken, so the write fails as it would without permission for the
  // gallery.
  FailWrites(SafeWriter::Step::Write, EACCES);
  StartExport();
  TakePicture();
  EXPECT_EQ(NoticeTitle(), "Export Failed");
  EXPECT_TRUE(IsShown("Save"));
  EXPECT_TRUE(PlayerInput().IsPanZoomToolEnabled);
  // The folder itself may remain, but no part of a picture in it.
  EXPECT_FALSE(std::filesystem::exists(Album()) && !std::filesystem::is_empty(Album()));
}

}  // namespace

}  // namespace kastrell
