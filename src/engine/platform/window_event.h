#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/vectors.h"

// What a window reports. Positions are in pixels from its lower left corner.
namespace kastrell {

enum class MouseButton : std::uint8_t { Left, Right, Middle };

// clang-format off
/// A key by what is printed on it. None stands for text, and for every key not listed.
enum class Key : std::uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Enter, Escape, Tab, Backspace, Delete, Insert,
  Left, Right, Up, Down, Home, End, PageUp, PageDown,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
// clang-format on

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

struct MouseMoveEvent {
  Vec2 position{0};
};

struct MouseButtonEvent {
  MouseButton button = MouseButton::Left;
  bool isDown = false;
  Vec2 position{0};
};

struct WheelEvent {
  Vec2 delta{0};  ///< Notches; y is positive away from the user.
};

/// A key that goes down while it is held is a repeat.
struct KeyEvent {
  Key key = Key::None;
  bool isDown = false;
};

struct TextEvent {
  std::string text;
};

struct TouchEvent {
  std::int64_t finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
};

struct FocusLostEvent {};

using WindowEvent = std::variant<MouseMoveEvent, MouseButtonEvent, WheelEvent, KeyEvent, TextEvent,
                                 TouchEvent, FocusLostEvent>;

}  // namespace kastrell
