/*
 * Moves the editor's camera by mouse, touch and buttons and checks its position and orthographic
 * size. The view starts at the origin with size 20, and a smaller size means closer. World points
 * pass through ToScreen with the view of that moment, so the same world point is another pixel
 * once the camera has moved. Much of the file is about gestures that compete for the same pointer:
 * panning, dragging a part, pinching and double-clicking.
 */
#include "editing/editing_fixture.h"

namespace kastrell {
namespace {

using CameraNavigation = EditingFixture;

TEST_F(CameraNavigation, MiddleButtonPansAndAShortOneIsATap) {
  int taps = 0;
  PlayerInput().gestures.onTap.Subscribe([&](Vec2) { ++taps; });
  Drag(ToScreen({0, 0}), ToScreen({10, -5}), MouseButton::Middle);
  // The canvas follows the pointer, so the camera moves the opposite way: a drag by (10, -5) puts
  // it at (-10, 5).
  EXPECT_THAT(PositionOf(View()), IsAt(-10, 5));
  EXPECT_EQ(taps, 0);
  Click({700, 400}, MouseButton::Middle);
  EXPECT_EQ(taps, 1);
}

TEST_F(CameraNavigation, WheelZoomsAboutThePointerExceptOverTheInterfaceOrDuringADrag) {
  PlayerInput().gestures.mouseScrollSpeed = 1.5f;
  const Vec2 pointer = ToScreen({10, 5});
  Wheel(pointer, 3);
  EXPECT_FLOAT_EQ(View().orthographicSize, 10);
  Wheel(pointer, -1);
  EXPECT_FLOAT_EQ(View().orthographicSize, 40.f / 3);
  // Zooming also shifts the camera, so that the world point under the pointer stays there.
  EXPECT_THAT(View().ScreenToWorld(pointer), IsAt(10, 5));

  Wheel(ScreenPosition(Find("ToolRail")), 1);
  // The block gives the press something to drag, and the wheel must do nothing while it is held.
  // The size is compared only after both this and the turn over the tool rail.
  AddBlock({10, 5});
  Press(pointer);
  Wheel(pointer, 1);
  Release();
  EXPECT_FLOAT_EQ(View().orthographicSize, 40.f / 3);

  for (int i = 0; i < 10; ++i) Wheel(pointer, 1);
  // Ten more turns run into the smallest size, 0.1, instead of reaching zero.
  EXPECT_FLOAT_EQ(View().orthographicSize, 0.1f);
}

TEST_F(CameraNavigation, TheViewStaysInsideTheBounds) {
  View().orthographicSize = 1000;
  View().GetTransform().SetPosition({500, -500, -10});
  Step();
  // The size and the position are both out of range. The view shrinks until it is 300 wide and is
  // pushed back into the lower left corner.
  EXPECT_THAT(View().WorldBounds().min, IsAt(-150, -150));
  EXPECT_NEAR(View().WorldBounds().max.x, 150, 0.01);
  EXPECT_EQ(PositionOf(View()).z, -10);
}

TEST_F(CameraNavigation, PinchZoomsAboutItsMiddleAndSelectsNothing) {
  UseTouchLayout();
  AddBlock({-8, 4});
  const Vec2 middle = View().ScreenToWorld({750, 380});
  TouchDown({800, 380}, 0);
  TouchDown({700, 380}, 1);
  StepSeconds(0.3f);
  // Both moves are injected before one step, so the camera sees them in the same frame. The
  // fingers go from 100 to 150 pixels apart around an unmoved middle at x = 750.
  Inject(TouchEvent{0, TouchPhase::Moved, {825, 380}});
  Inject(TouchEvent{1, TouchPhase::Moved, {675, 380}});
  Step();
  EXPECT_FLOAT_EQ(View().orthographicSize, 10);
  EXPECT_THAT(View().ScreenToWorld({750, 380}), IsAt(middle.x, middle.y));

  TouchUp(1);
  // The finger that stays after the pinch moves on and lifts, which must count neither as a tap
  // nor as a selection.
  TouchMove({400, 600}, 0);
  TouchUp(0);
  EXPECT_THAT(Selected(), testing::IsEmpty());
}

TEST_F(CameraNavigation, AFastPinchZoomsByAStepOfItsOwnSize) {
  UseTouchLayout();
  TouchDown({1100, 540}, 0);
  TouchDown({1200, 540}, 1);
  Inject(TouchEvent{0, TouchPhase::Moved, {950, 540}});
  Inject(TouchEvent{1, TouchPhase::Moved, {1350, 540}});
  Step();
  // The fingers go from 100 to 400 pixels apart in a single frame, a factor of 4, so the size has
  // to end between 20 / 16 = 1.25 and 20 / 4 = 5.
  EXPECT_LE(View().orthographicSize, 20 / 4.f) << "at least as far in as the fingers spread";
  EXPECT_GE(View().orthographicSize, 20 / 16.f) << "no further than the square of the spread";
}

TEST_F(CameraNavigation, OneFingerPansOnlyInThePanTool) {
  UseTouchLayout();
  TouchDrag(ToScreen({0, 0}), ToScreen({10, 0}));
  EXPECT_THAT(PositionOf(View()), IsAt(0, 0));
  Tap("Pan");
  // A pan has to begin on the canvas: this one starts on a button and must not move the view, even
  // though the finger ends on the canvas.
  TouchDrag(ScreenPosition(Find("Undo")), ToScreen({10, 0}));
  EXPECT_THAT(PositionOf(View()), IsAt(0, 0));
  TouchDrag(ToScreen({0, 0}), ToScreen({10, 0}));
  EXPECT_THAT(PositionOf(View()), IsAt(-10, 0));
}

TEST_F(CameraNavigation, TheLeftButtonPansOnlyInThePanToolAndTheMiddleOneInEvery) {
  const auto& block = AddBlock({0, 0});
  Drag(ToScreen({-5, 5}), ToScreen({5, 5}));
  EXPECT_THAT(PositionOf(View()), IsAt(0, 0)) << "a band in the Select tool";
  Click("Pan");
  Drag(ScreenPosition(Find("Undo")), ToScreen({10, 0}));
  EXPECT_THAT(PositionOf(View()), IsAt(0, 0)) << "begun over the interface";
  Drag(ToScreen({0, 0}), ToScreen({10, -5}));
  EXPECT_THAT(PositionOf(View()), IsAt(-10, 5));
  // The camera is at (-10, 5) by now, and the middle button takes it back by the opposite drag.
  // The block lies under this press and must not be picked up.
  Drag(ToScreen({0, 0}), ToScreen({-10, 5}), MouseButton::Middle);
  EXPECT_THAT(PositionOf(View()), IsAt(0, 0));
  EXPECT_THAT(PositionOf(block), IsAt(0, 0)) << "the part under the pointer stays";
  EXPECT_THAT(Selected(), testing::IsEmpty());
}

TEST_F(CameraNavigation, AMiddleButtonLetGoWhileAPartIsHeldEndsItsPan) {
  auto& block = AddBlock({0, 0});
  const struct {
    const char* next;
    MouseButton button;
  } cases[] = {{"Select", MouseButton::Middle}, {"Pan", MouseButton::Left}};
  for (const auto& [tool, button] : cases) {
    SCOPED_TRACE(tool);
    View().GetTransform().SetPosition({0, 0, -10});
    block.GetTransform().SetPosition({0, 0, 0});
    StepSeconds(0.3f);
    // The middle button goes down first, so a pan is pending when the left button takes hold of
    // the part.
    Press(ToScreen({0, 0}), MouseButton::Middle);
    Press(ToScreen({0, 0}));
    MoveMouse(ToScreen({6, 0}));
    Release(MouseButton::Middle);
    MoveMouse(ToScreen({8, 0}));
    Release();
    EXPECT_THAT(PositionOf(View()), IsAt(0, 0)) << "the view stays while the part is held";
    EXPECT_THAT(PositionOf(block), IsAt(8, 0));

    Click(tool);
    Drag(ToScreen({-10, 4}), ToScreen({0, -1}), button);
    // If the earlier pan were still remembered, its old starting point would add a jump to this
    // drag. The two cases try both buttons that can pan next.
    EXPECT_THAT(PositionOf(View()), IsAt(-10, 5)) << "by exactly what the pointer moved";
    // The next round drags the part with the left button, which would pan instead if the Pan tool
    // stayed on.
    Click("Select");
  }
}

TEST_F(CameraNavigation, AMiddlePanHeldOverAPartDragGoesOnFromWhereThePartIsDropped) {
  AddBlock({0, 0});
  Press(ToScreen({0, 0}), MouseButton::Middle);
  Press(ToScreen({0, 0}));
  MoveMouse(ToScreen({6, 0}));
  Release();
  MoveMouse(ToScreen({6, -4}));
  Release(MouseButton::Middle);
  // The pointer went 6 to the right with the part and then 4 down without it, so only the 4 may
  // reach the camera.
  EXPECT_THAT(PositionOf(View()), IsAt(0, 4)) << "only the moves after the drop pan";
}

TEST_F(CameraNavigation, TheFingerLeftFromAPinchPansOnlyInThePanTool) {
  UseTouchLayout();
  const struct {
    const char* tool;
    bool pans;
  } tools[] = {{"Pan", true}, {"Select", false}};
  for (const auto& [tool, pans] : tools) {
    Tap(tool);
    for (const int lifted : {1, 0}) {
      SCOPED_TRACE(std::string(tool) + (lifted ? ", second finger lifted" : ", first lifted"));
      const Vec2 first = ToScreen({-6, 0});
      const Vec2 second = ToScreen({6, 0});
      TouchDown(first, 0);
      TouchDown(second, 1);
      TouchMove(second + Vec2(100, 0), 1);
      TouchUp(lifted);
      const int staying = 1 - lifted;
      // Only the second finger moved during the pinch, so the pixel under the remaining finger
      // depends on which one that is.
      const Vec2 held = staying == 0 ? first : second + Vec2(100, 0);
      // Taken after the pinch, because the zoom has changed which world point lies under that
      // finger.
      const Vec2 under = View().ScreenToWorld(held);
      const Vec3 view = PositionOf(View());
      TouchMove(held + Vec2(120, -60), staying);
      TouchMove(held + Vec2(240, -120), staying);
      if (pans) {
        EXPECT_THAT(View().ScreenToWorld(held + Vec2(240, -120)), IsAt(under.x, under.y))
            << "the canvas follows the finger, from where it was";
      } else {
        EXPECT_THAT(PositionOf(View()), IsAt(view.x, view.y));
      }
      TouchUp(staying);
      EXPECT_THAT(Selected(), testing::IsEmpty());
    }
  }
}

TEST_F(CameraNavigation, DoubleClickGlidesOntoWhatWasClicked) {
  // The negative scale mirrors the block; the size the view glides to must still come out
  // positive.
  AddBlock({-10, 5}).GetTransform().SetLocalScale({-2, 1, 1});
  AddStroke({0, 0}, {8, -5}, {16, -5});
  const struct {
    Vec2 click, center;
    float size;
  } cases[] = {{{-9, 4}, {-10, 5}, 10}, {{9, -5}, {12, -5}, 5}};
  // For the stroke only the clicked segment counts: it runs from (8, -5) to (16, -5), so the view
  // centres on (12, -5) and not on the middle of the whole stroke.
  for (const auto& [click, center, size] : cases) {
    View().orthographicSize = 20;
    View().GetTransform().SetPosition({0, 0, -10});
    ClickAt(click);
    Click(ToScreen(click));
    StepSeconds(0.6f);
    EXPECT_THAT(PositionOf(View()), IsAt(center.x, center.y));
    EXPECT_FLOAT_EQ(View().orthographicSize, size);
    EXPECT_EQ(PositionOf(View()).z, -10);
  }
}

TEST_F(CameraNavigation, OnlyTwoQuickPressesOnOnePartInOnePlaceGlide) {
  const struct {
    const char* name;
    Vec2 first, second;
    bool glides;
  } cases[] = {{"two parts", {-10, 5}, {10, 5}, false},
               {"one part, four units apart", {-12, 5}, {-8, 5}, false},
               {"one part, one place", {10, 5}, {10, 5}, true}};
  for (const bool isTouch : {false, true}) {
    if (isTouch) UseTouchLayout();
    auto& left = AddBlock({-10, 5});
    auto& right = AddBlock({10, 5});
    for (const auto& [name, first, second, glides] : cases) {
      SCOPED_TRACE(std::string(isTouch ? "touch, " : "desktop, ") + name);
      View().GetTransform().SetPosition({0, 0, -10});
      View().orthographicSize = 20;
      StepSeconds(0.3f);
      if (isTouch) {
        Tap(ToScreen(first));
        Tap(ToScreen(second));
      } else {
        KeyDown(Key::LeftShift);
        Click(ToScreen(first));
        Click(ToScreen(second));
        KeyUp(Key::LeftShift);
      }
      StepSeconds(0.6f);
      // A glide is recognised by the size leaving the 20 set above, so the pause before this has
      // to be long enough for it to show.
      EXPECT_EQ(View().orthographicSize != 20, glides);
    }
    if (!isTouch) {
      Selection().DeselectAll();
      KeyDown(Key::LeftShift);
      ClickAt({-10, 5});
      Click(ToScreen({10, 5}));
      KeyUp(Key::LeftShift);
      // Two quick clicks on different parts count as two selections; neither may be swallowed as
      // half of a double click.
      EXPECT_THAT(Selected(), testing::UnorderedElementsAre(&left, &right));
    }
  }
}

TEST_F(CameraNavigation, DoubleClickLeavesThePartWhereItIs) {
  auto& part = AddBlock({-10, 5});
  ClickAt({-10, 5});
  Press(ToScreen({-10, 5}));
  // The second press is held while the view glides. The world point under the resting pointer
  // changes meanwhile, and a part that followed it would be carried along.
  Step(6);
  Release();
  EXPECT_THAT(PositionOf(part), IsAt(-10, 5));
}

TEST_F(CameraNavigation, ButtonsStepTheCameraAndRestoreTheFirstView) {
  Wheel(ToScreen({10, 5}), 1);
  Click("Pan");
  // Takes back what the wheel did to the position and the size, so the sums below start from the
  // origin and 20.
  Click("PanAndZoomPanel/Center");
  for (const char* name : {"Up", "Up", "Down", "Left", "Right", "Right", "Right", "Zoom Out"}) {
    Click(std::string("PanAndZoomPanel/Buttons/") + name);
  }
  // Right three times and left once make 2; up twice and down once make 1.
  EXPECT_THAT(PositionOf(View()), IsAt(2, 1));
  EXPECT_EQ(View().orthographicSize, 25);
  for (int i = 0; i < 6; ++i) Click("Zoom In");
  // Six presses at 5 each would take 25 below zero, so the buttons stop at 5, a higher floor than
  // the 0.1 of the wheel.
  EXPECT_EQ(View().orthographicSize, 5);
}

}  // namespace
}  // namespace kastrell
