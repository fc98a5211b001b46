/*
 * Feeds in events and checks the button, pointer, touch and action state as the frames pass.
 */
#include "engine/input/input_actions.h"
#include "support/app_fixture.h"

namespace kastrell {
namespace {

using InputTest = AppFixture;
using enum MouseButton;

TEST_F(InputTest, AWholeDragWithinOneFrameLosesNothing) {
  Inject(MouseButtonEvent{Left, true, {10, 10}});
  Inject(MouseMoveEvent{{50, 50}});
  Inject(MouseButtonEvent{Left, false, {50, 50}});
  // The press alone counts in the first frame; the move waits for the second and the release for
  // the third, so no state is skipped.
  Step();
  EXPECT_TRUE(Input::IsPressed(Left));
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
  Step();
  EXPECT_TRUE(Input::IsHeld(Left));
  EXPECT_EQ(Input::MousePosition(), Vec2(50, 50));
  Step();
  EXPECT_TRUE(Input::IsReleased(Left));
}

TEST_F(InputTest, LosingFocusReleasesWhatWasHeld) {
  KeyDown(Key::LeftShift);
  Press({10, 10});
  Inject(FocusLostEvent{});
  Step();
  EXPECT_TRUE(Input::IsReleased(Left));
  EXPECT_FALSE(Input::HeldModifiers().shift);
}

TEST_F(InputTest, OnlyTheFirstFingerIsTheLeftButton) {
  TouchDown({10, 10}, 1);
  EXPECT_TRUE(Input::IsPressed(Left));
  TouchDown({90, 90}, 2);
  TouchUp(1);
  EXPECT_TRUE(Input::IsReleased(Left));
  // The second finger does not take over: the pointer stays where the first one was, and the move
  // shows as that touch's own delta, 95 - 90 = 5.
  TouchMove({95, 90}, 2);
  EXPECT_FALSE(Input::IsHeld(Left));
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
  EXPECT_EQ(Input::Touches().at(0).deltaPosition, Vec2(5, 0));
}

TEST_F(InputTest, AnActionNeedsAFreshPressWithItsOwnModifiers) {
  InputAction action("Duplicate", {{Key::D, {.control = true}}});
  int count = 0;
  action.OnPerformed.Subscribe([&] { ++count; });
  action.Enable();
  PressKey(Key::D);
  KeyDown(Key::RightControl);
  KeyDown(Key::D);
  // A second down without an up is a repeat and must not count.
  KeyDown(Key::D);
  KeyUp(Key::D);
  action.Disable();
  PressKey(Key::D);
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace kastrell
