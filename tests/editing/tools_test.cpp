/*
 * Switches between the pan, transform and select tools by their buttons and checks which panels
 * show and what mouse gestures then do to one part.
 */
#include "editing/editing_fixture.h"
#include "editing/handles/transform_interactor.h"

namespace kastrell {
namespace {

using testing::IsEmpty;
using ToolModes = EditingFixture;

TEST_F(ToolModes, ExactlyOneIsOnAndEverySwitchClearsTheSelection) {
  auto& part = AddBlock({0, 0});
  ClickAt({0, 0});
  Click("Pan");
  EXPECT_THAT(Selected(), IsEmpty());
  EXPECT_TRUE(IsShown("PanAndZoomPanel"));
  EXPECT_FALSE(IsShown("Select Tool Panels"));
  // A click, a band around the part and a drag on it: under the select tool these would select or
  // move it.
  ClickAt({0, 0});
  DragBetween({-6, 4}, {6, -4});
  DragBetween({0, 0}, {5, 5});
  EXPECT_THAT(Selected(), IsEmpty()) << "the pan tool neither selects nor drags";
  EXPECT_THAT(PositionOf(part), IsAt(0, 0));
  Click("Pan");
  EXPECT_TRUE(IsShown("PanAndZoomPanel")) << "pressing it again changes nothing";

  Click("Transform");
  EXPECT_FALSE(IsShown("PanAndZoomPanel"));
  EXPECT_TRUE(IsShown("Transform Panel"));
  // Nothing is selected here, so the part gets its interactor from the tool switch itself.
  EXPECT_TRUE(part.Get<TransformInteractor>());
  Wheel(ToScreen({5, 5}), 1);
  EXPECT_LT(View().orthographicSize, 20) << "the wheel zooms in every tool";

  Click("Select");
  EXPECT_FALSE(part.Get<TransformInteractor>());
  EXPECT_FALSE(IsShown("Transform Panel"));
  EXPECT_TRUE(IsShown("Select Tool Panels"));
  DragBetween({0, 0}, {5, 5});
  EXPECT_THAT(PositionOf(part), IsAt(5, 5));
}

}  // namespace
}  // namespace kastrell
