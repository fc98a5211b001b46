/*
 * Checks the size a window opens with and the orientations it allows.
 */
#include "engine/platform/window_size.h"

#include "engine/platform/sdl_window.h"
#include "support/app_fixture.h"

namespace kastrell {
namespace {

TEST(OpeningWindowSize, TheLargestWideWindowInFourFifthsOfTheDisplayAndNeverSmaller) {
  const struct {
    // The sizes are whole steps of 16 x 9: four fifths of 1366 x 728 is about 1092 x 582, which
    // holds 64 steps, so 1024 x 576. The least is 960 x 540, even on a display 800 wide.
    IVec2 usable, opens;
  } cases[] = {
      {{1920, 1080}, {1536, 864}},  {{1600, 900}, {1280, 720}},
      {{3840, 2112}, {2992, 1683}},  // a tall task bar leaves the height to decide
      {{2560, 1440}, {2048, 1152}}, {{3440, 1440}, {2048, 1152}},  // a wide screen: the height
      {{1366, 728}, {1024, 576}},   {{1024, 600}, {960, 540}},
      {{800, 600}, {960, 540}},
  };
  for (const auto& [usable, opens] : cases) {
    SCOPED_TRACE(testing::Message() << usable.x << " x " << usable.y);
    EXPECT_EQ(OpeningWindowSize(usable), opens);
  }
}

using WindowOrientation = AppFixture;

TEST_F(WindowOrientation, ALandscapeOnlyWindowIsNeverAskedToStandUpright) {
  EXPECT_EQ(SdlWindow::AllowedOrientations(), "");
  isLandscapeOnly = true;
  Restart();
  EXPECT_EQ(SdlWindow::AllowedOrientations(), "LandscapeLeft LandscapeRight");
}

}  // namespace
}  // namespace kastrell
