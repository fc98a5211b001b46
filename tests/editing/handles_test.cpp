/*
 * Works the transform tool through its on-screen handles and reads the result back from the part's
 * placement, the named handle objects and the history. The constructor runs Begin, so a test
 * starts with two blocks and the tool open; BeginInTouchLayout runs it again for a finger and
 * points `part` and `other` at new blocks. Expected scales follow from the part's size: new width
 * over 8 and new height over 4, measured from the corner or edge that stays put.
 */
#include "editing/editing_fixture.h"
#include "editing/handles/interactor.h"
#include "editing/handles/line.h"
#include "editing/handles/sprite_bounds.h"
#include "editing/handles/transform_interactor.h"
#include "editing/handles/transform_interactor_controller.h"
#include "engine/ui/button.h"
#include "support/upright.h"

namespace kastrell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The transform tool, on a part that covers (0, 0) to (8, 4) and has its pivot at the lower left.
class Handles : public EditingFixture {
 protected:
  Handles() { Begin(); }

  void BeginInTouchLayout() {
    UseTouchLayout();
    Begin();
  }

  void Begin() {
    part = AddBlock({0, 0}, {{0, 0}, {8, 4}});
    // Covers x -19 to -11 and y -2 to 2, well clear of the part, so that a click on one cannot
    // reach the other.
    other = AddBlock({-15, 0});
    Click("Transform");
    // Or a test's first press would complete a double click.
    StepSeconds(0.3f);
  }

  // One corner stands for the whole box, whether it belongs to a hovered or a selected part.
  static bool HasBox() { return IsShown("TopLeftCorner"); }
  static Vec2 HandleAt(std::string_view name) { return Find(name).transform.Position(); }
  Vec3 Scale() const { return part->GetTransform().LocalScale(); }
  Vec2 Center() const { return part->Get<Collider>()->WorldBounds().Center(); }

  Ref<SelectableUnit> part;
  Ref<SelectableUnit> other;
};

TEST_F(Handles, HoverShowsTheBoxAndAClickKeepsIt) {
  MoveMouse(ToScreen({4, 2}));
  EXPECT_TRUE(HasBox());
  // This point is 0.1 outside the part on both axes but on its corner handle. The box has to
  // survive the pointer leaving the part, or the handle could never be reached.
  MoveMouse(ToScreen({8.1f, 4.1f}));
  EXPECT_TRUE(HasBox());
  EXPECT_TRUE(window.cursor);
  MoveMouse(ToScreen({15, 10}));
  EXPECT_FALSE(HasBox());
  EXPECT_FALSE(window.cursor);

  ClickAt({4, 2});
  ClickAt({-15, 0});
  EXPECT_FALSE(part->Get<TransformInteractor>()->GetInteractor());
  // The box has moved to the other block, whose top left corner is (-15 - 4, 0 + 2).
  EXPECT_THAT(HandleAt("TopLeftCorner"), IsAt(-19, 2));
  ClickAt({15, 10});
  EXPECT_FALSE(HasBox());
  EXPECT_THAT(Selected(), IsEmpty());
  EXPECT_EQ(HistorySize(), 0);
}

TEST_F(Handles, WhatTheKeysActOnIsAlwaysMarked) {
  for (const bool isTouchLayout : {false, true}) {
    SCOPED_TRACE(isTouchLayout ? "touch layout" : "desktop layout");
    if (isTouchLayout) BeginInTouchLayout();
    const auto press = [&](Vec2 point) {
      StepSeconds(0.3f);
      isTouchLayout ? Tap(ToScreen(point)) : Click(ToScreen(point));
    };
    press({4, 2});
    press({15, 10});
    EXPECT_THAT(Selected(), IsEmpty());
    PressKey(Key::Delete);
    // Gives a deletion time to happen, so that the check on `part` could notice it.
    Step(2);
    EXPECT_TRUE(part) << "deleted without a mark";

    // Chosen elsewhere, as in the layers panel, it gets its box.
    SelectOnly({other});
    EXPECT_TRUE(other->Get<TransformInteractor>()->IsSelected());
    EXPECT_TRUE(HasBox());
    press({15, 10});
    EXPECT_FALSE(HasBox());
    EXPECT_THAT(Selected(), IsEmpty());
  }
}

TEST_F(Handles, AHoveredBoxIsDrawnUnlikeTheSelectedOne) {
  const auto& handles = *TransformInteractorController::instance;
  const auto edgeColor = [](const SelectableUnit& unit) {
    const Interactor* box = unit.Get<TransformInteractor>()->GetInteractor();
    return box->spriteBounds->lines.front()->Get<LineRenderer>()->startColor;
  };
  ClickAt({4, 2});
  // The first part stays selected while the other is hovered, so two boxes exist at once and their
  // colours can be compared.
  MoveMouse(ToScreen({-15, 0}));
  EXPECT_EQ(edgeColor(*part), handles.lineColor);
  EXPECT_EQ(edgeColor(*other), handles.hoverColor);
  // Without this, two equal or nearly equal colours would satisfy the checks above while the boxes
  // looked the same.
  EXPECT_GT(glm::distance(handles.hoverColor.ToVec4(), handles.lineColor.ToVec4()), 0.5f);

  ClickAt({-15, 0});
  EXPECT_EQ(edgeColor(*other), handles.lineColor);
  EXPECT_THAT(Selected(), ElementsAre(other.Get()));
}

TEST_F(Handles, ResizingIsUndoneInOneStepWithTheShiftItCaused) {
  // The opposite corner or edge stays fixed. Shift applies the larger factor to both axes: in
  // "tall, ratio held" the corner (8, 4) is fixed and the pointer asks for 1/8 and 8/4, so both
  // become 2 and the pivot lands at (8 - 16, 4 - 8). A corner jumps onto the pointer, giving 12/8
  // and not 11.9/8 in the first case. An edge keeps its grip, moves along one axis and ignores
  // shift.
  const struct {
    const char* name;
    Vec2 from, to;
    bool holdsShift;
    Vec2 scale, position;
  } cases[] = {
      {"corner, onto the pointer", {8.1f, 4.1f}, {12, 2}, false, {1.5f, 0.5f}, {0, 0}},
      {"wide, ratio held", {8, 4}, {12, 2}, true, {1.5f, 1.5f}, {0, 0}},
      {"tall, ratio held", {0, 0}, {7, -4}, true, {2, 2}, {-8, -4}},
      {"top left, ratio held", {0, 4}, {-4, 1}, true, {1.5f, 1.5f}, {-4, 0}},
      {"bottom right", {8, 0}, {4, -4}, false, {0.5f, 2}, {0, -4}},
      {"through the opposite corner", {8, 4}, {-4, -8}, false, {-0.5f, -2}, {0, 0}},
      {"edge, keeping the grip", {-0.2f, 2}, {-4.2f, 9}, true, {1.5f, 1}, {-4, 0}},
      {"bottom edge", {4, 0}, {9, 2}, false, {1, 0.5f}, {0, 2}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClickAt({4, 2});
    if (test.holdsShift) KeyDown(Key::LeftShift);
    DragBetween(test.from, test.to);
    if (test.holdsShift) KeyUp(Key::LeftShift);
    EXPECT_EQ(HistorySize(), 1) << "one step, which drops the case undone before";

    // The first round checks the drag's own result, the second what Redo makes of it. Both end
    // with Undo, which also leaves the part at scale 1 for the next case.
    for (int round = 0; round < 2; ++round) {
      if (round > 0) Click("Redo");
      EXPECT_THAT(Scale(), IsAt(test.scale.x, test.scale.y));
      EXPECT_THAT(PositionOf(*part), IsAt(test.position.x, test.position.y));
      Click("Undo");
      EXPECT_THAT(Scale(), IsAt(1, 1));
      EXPECT_THAT(HandleAt("BottomLeftCorner"), IsAt(0, 0));
    }
  }
}

TEST_F(Handles, AHandleWinsOverAPartAndTheTopPartOverTheOneBeneath) {
  Click("Select");
  auto& above = AddBlock({10, 4});
  Click("Transform");
  // The blocks overlap from (6, 2) to (8, 4), and this point is in both. The later click at (4, 1)
  // is in the lower one alone.
  ClickAt({7, 3});
  EXPECT_THAT(Selected(), ElementsAre(&above));
  ClickAt({4, 1});
  // The corner at (8, 4) lies within the block above, which would be dragged if parts were asked
  // before handles.
  DragBetween({8, 4}, {12, 6});
  EXPECT_THAT(Scale(), IsAt(1.5f, 1.5f));
  EXPECT_THAT(PositionOf(above), IsAt(10, 4));
}

TEST_F(Handles, AClickOnACornerChangesNothingAndZeroSizeIsRefused) {
  ClickAt({4, 2});
  // Pressed 0.2 off the corner and held still. As a corner follows the pointer, taking this press
  // for a drag would scale the part to 8.2/8 by 4.2/4 and record a step.
  Press(ToScreen({8.2f, 4.2f}));
  Step(3);
  Release();
  EXPECT_EQ(HistorySize(), 0);

  StepSeconds(0.3f);
  Press(ToScreen({8, 4}));
  // This would make the width 0 and the height 8. The whole move is refused, so the height does
  // not become 2 either.
  MoveMouse(ToScreen({0, 8}));
  EXPECT_THAT(Scale(), IsAt(1, 1));
  // The drag goes on after the refusal. The part is now mirrored on both axes and covers (-8, -4)
  // to (0, 0), so its former top edge lies at y -4 and the rotator hangs below it.
  MoveMouse(ToScreen({-8, -4}));
  EXPECT_THAT(Scale(), IsAt(-1, -1));
  EXPECT_LT(HandleAt("Rotator").y, -4) << "outside the edge that was the top";
}

TEST_F(Handles, RotationTurnsAboutTheCentreAndResizingFollowsTheTurn) {
  ClickAt({4, 2});
  int changes = 0;
  part->Get<TransformInteractor>()->OnSelectedTransformModified.Subscribe([&] { ++changes; });
  // From above the centre (4, 2) to its left is a quarter turn anticlockwise. The part then covers
  // x 2 to 6 and y -2 to 6.
  DragBetween(HandleAt("Rotator"), {-3, 2});
  EXPECT_NEAR(part->GetTransform().EulerAngles().z, 90, 0.01);
  EXPECT_THAT(Center(), IsAt(4, 2));
  EXPECT_EQ(Scale(), Vec3(1));
  EXPECT_GT(changes, 0);
  EXPECT_FALSE(window.cursor);

  // After the turn the part's right edge is the upper one, at y 6. Pulling it up by 4 stretches
  // the part's own width from 8 to 12, while the lower edge stays at y -2, which puts the centre
  // at y 4.
  DragBetween({4, 6}, {4, 10});
  EXPECT_THAT(Scale(), IsAt(1.5f, 1));
  EXPECT_THAT(Center(), IsAt(4, 4));
  Click("Undo");
  Click("Undo");
  EXPECT_THAT(PositionOf(*part), IsAt(0, 0));
  EXPECT_THAT(HandleAt("TopRightCorner"), IsAt(8, 4));

  // The turn moved the pivot, and is redone with that move.
  Click("Redo");
  EXPECT_NEAR(part->GetTransform().EulerAngles().z, 90, 0.01);
  // The pivot was (-4, -2) from the centre; a quarter turn makes that (2, -4), hence (4 + 2, 2 -
  // 4).
  EXPECT_THAT(PositionOf(*part), IsAt(6, -2));
  EXPECT_THAT(Center(), IsAt(4, 2));
}

TEST_F(Handles, AFingerMovesAndResizesButNotALockedPart) {
  BeginInTouchLayout();
  TouchDown(ToScreen({4, 2}));
  // A part can be dragged without being selected first. It moves by (6, 6) and covers (6, 6) to
  // (14, 10), which is where the next gesture finds the corner.
  TouchMove(ToScreen({10, 8}));
  TouchUp();
  EXPECT_THAT(HandleAt("TopRightCorner"), IsAt(14, 10));
  StepSeconds(0.3f);
  TouchDrag(ToScreen({14, 10}), ToScreen({10, 8}));
  EXPECT_THAT(Scale(), IsAt(0.5f, 0.5f));

  // A fingertip that lands beside the corner, 20 units of the interface out each way, still takes
  // it, and the corner comes under the finger.
  const Vec2 beside = ToScreen({10, 8}) + Vec2(40);
  StepSeconds(0.3f);
  TouchDrag(beside, beside + Vec2(100, 0));
  const Vec2 corner = View().ScreenToWorld(beside + Vec2(100, 0));
  // The lower left corner is still at (6, 6), so the scale is the finger's distance from it over
  // the unscaled 8 by 4.
  EXPECT_THAT(Scale(), IsAt((corner.x - 6) / 8, (corner.y - 6) / 4));

  other->isLocked = true;
  TouchDrag(ToScreen({-15, 0}), ToScreen({-15, 8}));
  EXPECT_THAT(PositionOf(*other), IsAt(-15, 0));
  // The move and the two resizes. The drag of the locked part adds nothing.
  EXPECT_EQ(HistorySize(), 3);
}

TEST_F(Handles, NoHandleChangesALockedPartOrOneWithoutSizeAndNothingIsRecorded) {
  for (const bool byTouch : {false, true}) {
    SCOPED_TRACE(byTouch ? "by touch" : "with the mouse");
    if (byTouch) BeginInTouchLayout();
    part->isLocked = true;
    // No pointer can hover a shape without height, but the undo button gives the selection
    // its handles.
    auto& flat = AddBlock({20, 0}, {{-4, 0}, {4, 0}});
    ClickOrTap("Select");
    ClickOrTap("Transform");
    // A flat shape has no height to divide by, so even its side handle, which would only change
    // the width, must leave it alone.
    const struct {
      SelectableUnit& unit;
      const char* handle;
      Vec2 to;
    } cases[] = {
        {*part, "TopRightCorner", {12, 6}},   {*part, "RightLine", {12, 2}},
        {*part, "Rotator", {-3, 2}},          {flat, "TopRightCorner", {26, 5}},
        {flat, "BottomLeftCorner", {10, -6}}, {flat, "RightLine", {28, 0}},
    };
    for (const auto& test : cases) {
      SCOPED_TRACE(test.handle);
      const Placement before = test.unit.GetTransform().Local();
      SelectOnly({test.unit});
      ClickOrTap("Undo");
      DragOrSwipe(HandleAt(test.handle), test.to);
      EXPECT_EQ(test.unit.GetTransform().Local(), before);
    }
    EXPECT_EQ(HistorySize(), 0);
  }
}

TEST_F(Handles, AGroupMadeJustBeforeTheToolIsStillTakenAfterIt) {
  for (const bool byTouch : {false, true}) {
    SCOPED_TRACE(byTouch ? "by touch" : "with the mouse");
    if (byTouch) BeginInTouchLayout();
    ClickOrTap("Select");
    // Tap and Click are called directly for the next two buttons because ClickOrTap waits 0.3
    // seconds first, and the point is that the tool opens right after the grouping.
    SelectOnly({part, other});
    // Straight after grouping: only the buttons' own frames pass between.
    byTouch ? Tap("Property Buttons/Group") : Click("Property Buttons/Group");
    byTouch ? Tap("Transform") : Click("Transform");
    ClickOrTap("Select");
    DragOrSwipe({4, 2}, {4, 7});
    EXPECT_THAT(PositionOf(*part), IsAt(0, 5));
    EXPECT_THAT(PositionOf(*other), IsAt(-15, 5));
  }
}

TEST_F(Handles, AGroupIsMovedByItsHolder) {
  Click("Select");
  Group({part, other});
  Click("Transform");
  DragBetween({4, 2}, {4, 7});
  EXPECT_THAT(PositionOf(*other), IsAt(-15, 5));
  Click("Undo");
  // The box encloses both members: x from the other's -19 to the part's 8, y from -2 to 4.
  EXPECT_THAT(HandleAt("BottomLeftCorner"), IsAt(-19, -2));
  EXPECT_THAT(HandleAt("TopRightCorner"), IsAt(8, 4));
}

TEST_F(Handles, UndoPutsAGroupsOwnFrameBackWithItsParts) {
  for (const bool byTouch : {false, true}) {
    SCOPED_TRACE(byTouch ? "by touch" : "with the mouse");
    if (byTouch) BeginInTouchLayout();
    ClickOrTap("Select");
    SelectableUnit& group = Group({part, other});
    ClickOrTap("Transform");
    ClickOrTapAt({4, 2});
    const struct {
      const char* handle;
      Vec2 to;
    } gestures[] = {{"Rotator", {-3, 2}}, {"TopRightCorner", {12, 8}}, {"RightLine", {14, 0}}};
    for (const auto& [handle, to] : gestures) {
      SCOPED_TRACE(handle);
      DragOrSwipe(HandleAt(handle), to);
      // Shows that the gesture did change the group, without which the check after Undo would
      // prove nothing.
      ASSERT_THAT(group.GetTransform().Local(), testing::Not(IsUpright()));
      ClickOrTap("Undo");
      EXPECT_THAT(group.GetTransform().Local(), IsUpright());
      EXPECT_THAT(HandleAt("BottomLeftCorner"), IsAt(-19, -2));
      EXPECT_THAT(HandleAt("TopRightCorner"), IsAt(8, 4));
    }

    // A corner then stretches the parts along their own sides, which stay square.
    DragOrSwipe(HandleAt("TopRightCorner"), {35, 10});
    for (const auto& unit : {part, other}) {
      const Placement world = unit->GetTransform().PlacementUnder(nullptr);
      // The absolute value is taken because a quaternion and its negative describe the same
      // rotation. The scale of 2 comes from the group's box, 27 by 6, pulled out to 54 by 12.
      EXPECT_NEAR(std::abs(glm::dot(world.rotation, noRotation)), 1, 1e-6);
      EXPECT_THAT(world.scale, IsAt(2, 2));
      EXPECT_NEAR(world.shear, 0, 1e-4);
    }
  }
}

TEST_F(Handles, KeepTheirSizeOnScreen) {
  ClickAt({4, 2});
  const auto pixels = [] {
    // Width in the world times pixels per unit. Zooming in raises the second factor, so the handle
    // has to shrink in the world for the product to stay the same.
    return Find<Renderer>("TopLeftCorner").WorldBounds().Size().x * View().PixelsPerUnit();
  };
  const float before = pixels();
  Wheel(ToScreen({4, 2}), 1);
  ASSERT_LT(View().orthographicSize, 20);
  EXPECT_NEAR(pixels(), before, 0.01);
}

TEST_F(Handles, ResizeCursorsTurnWithThePart) {
  const auto& handles = *TransformInteractorController::instance;
  const Vec2 topLeft{-1, 1}, bottom{0, -1};
  // A handle's direction plus the part's turn picks the nearest of the cursors. Top left is 135
  // degrees: adding 22.5 gives 157.5, midway to the horizontal, and keeps the diagonal; adding 45
  // gives 180. Bottom is 270: adding 23 gives 293, which is nearer to 315 than to 270.
  EXPECT_EQ(handles.ResizeCursor(topLeft, 22.5f), handles.resizeTopLeftBottomRightCursor);
  EXPECT_EQ(handles.ResizeCursor(topLeft, 45), handles.resizeLeftRightCursor);
  EXPECT_EQ(handles.ResizeCursor(topLeft, 270), handles.resizeBottomLeftTopRightCursor);
  EXPECT_EQ(handles.ResizeCursor(bottom, 350), handles.resizeTopBottomCursor);
  EXPECT_EQ(handles.ResizeCursor(bottom, 23), handles.resizeTopLeftBottomRightCursor);
}

TEST_F(Handles, NoBoxOutlivesItsPartOrTheTool) {
  ClickAt({-15, 0});
  other->Owner().Destroy();
  Step(2);
  EXPECT_FALSE(HasBox());

  MoveMouse(ToScreen({4, 2}));
  // Clicks the button object itself, so the simulated pointer stays over the part. The box must go
  // although the part is still hovered.
  Find<Button>("Pan").Click();
  EXPECT_FALSE(HasBox());
  EXPECT_FALSE(part->Get<TransformInteractor>());
  ClickAt({4, 2});
  EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(Handles, TheNextEditorStartsInTheSelectToolAgain) {
  ClickAt({4, 2});
  LoadScene(Constants::WeaponBuildSceneName);
  // Made after the load, since it has to belong to the new scene.
  auto& fresh = AddBlock({0, 0});
  DragBetween({0, 0}, {3, 3});
  EXPECT_THAT(PositionOf(fresh), IsAt(3, 3));
}

}  // namespace
}  // namespace kastrell
