/*
 * Checks that the selection frame appears when the part's script is marked as selected, not when
 * the editor selects the part, and that it fits the part's bounds on the screen.
 */
#include "engine/gfx/renderer.h"
#include "model/weapon_part.h"
#include "support/editor_fixture.h"

namespace kastrell {
namespace {

using SelectionFrameTest = EditorFixture;

TEST_F(SelectionFrameTest, StaysHiddenForTheEditorsOwnSelectionAndFramesAMarkedPart) {
  SelectableUnit& part = Place("carbine_stock", {3, 1});
  // Turned, the part has wider world bounds than its sprite alone, which the frame has to match.
  part.GetTransform().SetEulerAngles({0, 0, 30});
  SelectOnly({part});
  EXPECT_FALSE(IsShown("Selection Frame/Border"));

  part.GetWeaponPartScript()->IsSelected = true;
  Step();
  const Rect bounds = part.GetRenderer()->WorldBounds();
  const Rect frame = ScreenRect(Find("Selection Frame"));
  EXPECT_NEAR(frame.min.x, ToScreen(bounds.min).x, 1);
  EXPECT_NEAR(frame.max.y, ToScreen(bounds.max).y, 1);
  EXPECT_TRUE(IsShown("Selection Frame/Border"));

  part.GetWeaponPartScript()->IsSelected = false;
  Step();
  EXPECT_FALSE(IsShown("Selection Frame/Border"));
}

}  // namespace

}  // namespace kastrell
