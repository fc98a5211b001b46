#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/platform/window_event.h"

namespace kastrell {

struct Modifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;

  bool operator==(const Modifiers&) const = default;
};

/// A key that went down, or (with Key::None) text that was typed.
struct KeyStroke {
  Key key = Key::None;
  Modifiers modifiers{};
  bool isRepeat = false;
  std::string text{};
};

struct Touch {
  std::int64_t finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 deltaPosition{0};  ///< Since the previous frame.
};

/// This frame's mouse, touches and keys, in screen pixels. Events wait in a queue, and a frame
/// takes only as many as it can show without losing a press or a release.
///
/// The left button is the primary button of whichever pointer pressed it: the mouse's, or the
/// finger that touched while nothing held it. It belongs to that pointer up to its release, and
/// the mouse position follows that pointer alone; other fingers are only listed in Touches.
class Input final : public Service<Input> {
 public:
  /// Where the primary pointer is: the finger that holds the left button, else the mouse.
  static Vec2 MousePosition() { return Instance().mousePosition; }
  /// Where the mouse's own cursor is, whatever finger holds the left button.
  static Vec2 CursorPosition() { return Instance().cursorPosition; }
  /// Notches; y is positive away from the user.
  static Vec2 WheelDelta() { return Instance().wheelDelta; }
  static bool IsMousePresent();
  /// True when a finger, not the mouse, last moved or pressed the pointer.
  static bool IsPointerTouch() { return Instance().isPointerTouch; }
  /// False after a finger has lifted: the position then points at nothing.
  static bool HasPointer();

  /// Went down in this frame. A button that goes down while it is thought held has lost its release
  /// on the way: it is pressed again all the same.
  static bool IsPressed(MouseButton button) { return Instance().pressed[Slot(button)]; }
  static bool IsPressed(Key key) { return Instance().pressed[Slot(key)]; }
  /// Is down; true in the frame of the press, false in that of the release.
  static bool IsHeld(MouseButton button) { return Instance().held[Slot(button)]; }
  static bool IsHeld(Key key) { return Instance().held[Slot(key)]; }
  /// Went up in this frame.
  static bool IsReleased(MouseButton button) { return Instance().released[Slot(button)]; }
  static bool IsReleased(Key key) { return Instance().released[Slot(key)]; }
  static Modifiers HeldModifiers();

  /// Oldest first. A finger that lifted is listed once more, as Ended.
  static const std::vector<Touch>& Touches() { return Instance().touches; }
  /// A finger holds the left button and another is down, or lifted in this frame: the left button
  /// then belongs to no one. Fingers beside the mouse's press are no second finger.
  static bool HasSecondFinger() {
    return Instance().primaryFinger && Instance().touches.size() > 1;
  }
  /// This frame's key presses, repeats and text in the order they came.
  static const std::vector<KeyStroke>& KeyStrokes() { return Instance().keyStrokes; }

  void Enqueue(WindowEvent event) { queue.push_back(std::move(event)); }
  bool HasQueuedEvents() const { return !queue.empty(); }
  /// Starts a frame.
  void Advance();

 private:
  static constexpr size_t keyCount = static_cast<size_t>(Key::RightAlt) + 1;
  using Switches = std::bitset<keyCount + 3>;

  static size_t Slot(Key key) { return static_cast<size_t>(key); }
  static size_t Slot(MouseButton button) { return keyCount + static_cast<size_t>(button); }

  // Each returns false, having changed nothing, when the event has to wait for the next frame.
  bool Apply(const MouseMoveEvent& event);
  bool Apply(const MouseButtonEvent& event);
  bool Apply(const WheelEvent& event);
  bool Apply(const KeyEvent& event);
  bool Apply(const TextEvent& event);
  bool Apply(const TouchEvent& event);
  bool Apply(const FocusLostEvent& event);

  bool BeginTouch(const TouchEvent& event);
  void SetSwitch(size_t slot, bool isDown);
  void SetButton(MouseButton button, bool isDown);
  void MovePointer(Vec2 position, bool isTouch);
  /// What was typed or dragged before a click has to be seen before it.
  bool IsReadyForButtonEdge() const { return keyStrokes.empty() && !hasDraggedThisFrame; }
  bool HasButtonEdge() const { return ((pressed | released) >> keyCount).any(); }

  std::deque<WindowEvent> queue;
  Switches held;
  Switches pressed;
  Switches released;
  Vec2 mousePosition{-1};
  Vec2 cursorPosition{-1};
  Vec2 wheelDelta{0};
  std::vector<Touch> touches;
  std::vector<KeyStroke> keyStrokes;
  bool isPointerTouch = false;
  std::optional<std::int64_t> primaryFinger;  ///< The finger that holds the left button.
  bool hasDraggedThisFrame = false;
};

}  // namespace kastrell
