#include "engine/input/input.h"

#include <algorithm>

#include "engine/platform/window.h"

namespace kastrell {

bool Input::IsMousePresent() { return Window::Instance().HasMouse(); }

bool Input::HasPointer() {
  // A press points somewhere even from a mouse that the window does not report.
  if (IsHeld(MouseButton::Left) || IsReleased(MouseButton::Left)) return true;
  return !IsPointerTouch() && IsMousePresent();
}

Modifiers Input::HeldModifiers() {
  return {.shift = IsHeld(Key::LeftShift) || IsHeld(Key::RightShift),
          .control = IsHeld(Key::LeftControl) || IsHeld(Key::RightControl),
          .alt = IsHeld(Key::LeftAlt) || IsHeld(Key::RightAlt)};
}

void Input::Advance() {
  pressed.reset();
  released.reset();
  wheelDelta = Vec2(0);
  keyStrokes.clear();
  hasDraggedThisFrame = false;
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};

  // A frame ends with its button edge, which so keeps the position and the keys it happened with.
  const auto apply = [this](const auto& event) { return Apply(event); };
  while (!queue.empty() && !HasButtonEdge() && std::visit(apply, queue.front())) queue.pop_front();
}

bool Input::Apply(const MouseMoveEvent& event) {
  cursorPosition = event.position;
  if (!primaryFinger) MovePointer(event.position, false);
  return true;
}

bool Input::Apply(const MouseButtonEvent& event) {
  cursorPosition = event.position;
  // A finger holds the left button: the mouse's own left waits for nothing and ends nothing.
  if (primaryFinger && event.button == MouseButton::Left) return true;
  if (!IsReadyForButtonEdge()) return false;
  if (!primaryFinger) MovePointer(event.position, false);
  SetButton(event.button, event.isDown);
  return true;
}

bool Input::Apply(const WheelEvent& event) {
  wheelDelta += event.delta;
  return true;
}

bool Input::Apply(const KeyEvent& event) {
  if (event.key == Key::None) return true;
  const size_t slot = Slot(event.key);
  const bool isChange = held[slot] != event.isDown;
  if (isChange && (pressed[slot] || released[slot])) return false;
  SetSwitch(slot, event.isDown);
  if (event.isDown) keyStrokes.push_back({event.key, HeldModifiers(), !isChange});
  return true;
}

bool Input::Apply(const TextEvent& event) {
  keyStrokes.push_back({.modifiers = HeldModifiers(), .text = event.text});
  return true;
}

bool Input::Apply(const TouchEvent& event) {
  const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
  if (touch == touches.end()) return event.phase != TouchPhase::Began || BeginTouch(event);
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

  const bool isLifting = event.phase == TouchPhase::Ended;
  if (isLifting && (touch->phase == TouchPhase::Moved || !keyStrokes.empty())) return false;
  touch->phase = isLifting ? TouchPhase::Ended : TouchPhase::Moved;
  touch->deltaPosition += event.position - touch->position;
  touch->position = event.position;

  if (touch->finger == primaryFinger) {
    MovePointer(event.position, true);
    if (isLifting) {
      primaryFinger.reset();
      SetButton(MouseButton::Left, false);
    }
  }
  return true;
}

bool Input::BeginTouch(const TouchEvent& event) {
  if (std::ranges::count(touches, TouchPhase::Ended, &Touch::phase) > 0) return false;
  // The first finger takes the left button, unless the mouse holds it.
  if (touches.empty() && !held[Slot(MouseButton::Left)]) {
    if (!IsReadyForButtonEdge()) return false;
    MovePointer(event.position, true);
    primaryFinger = event.finger;
    SetButton(MouseButton::Left, true);
  }
  touches.push_back({event.finger, TouchPhase::Began, event.position});
  return true;
}

bool Input::Apply(const FocusLostEvent& /*event*/) {
  if (pressed.any()) return false;
  released |= std::exchange(held, {});
  for (Touch& touch : touches) touch.phase = TouchPhase::Ended;
  primaryFinger.reset();
  return true;
}

void Input::SetSwitch(size_t slot, bool isDown) {
  if (held[slot] == isDown) return;
  held[slot] = isDown;
  (isDown ? pressed : released)[slot] = true;
}

void Input::SetButton(MouseButton button, bool isDown) {
  const size_t slot = Slot(button);
  if (held[slot] == isDown) {
    // A down while the button is thought held comes after a release that was lost: a new press.
    // An up of a press that was never reported ends nothing.
    if (isDown) pressed[slot] = true;
    return;
  }
  SetSwitch(slot, isDown);
}

void Input::MovePointer(Vec2 position, bool isTouch) {
  if (position != mousePosition && (held >> keyCount).any()) hasDraggedThisFrame = true;
  mousePosition = position;
  isPointerTouch = isTouch;
}

}  // namespace kastrell
