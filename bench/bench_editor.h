#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/core/rect.h"
#include "engine/platform/window_event.h"

namespace kastrell {

/// The real editor scene at full HD with its panels shown, off screen on real OpenGL, in a
/// temporary data folder that goes with it. Positions are screen pixels from the lower left.
class BenchEditor {
 public:
  static constexpr IVec2 screenSize{1920, 1080};
  static constexpr float step = 1.f / 60;

  enum class Layout : std::uint8_t {
    /// Catalogue parts of every kind in a grid over the view, each about 200 × 45 pixels.
    Spread,
    /// Rifles of six parts of six kinds, each part lying at its partner's attach points, in rows
    /// over the view, so that every dragged point has partners in range.
    Rifles,
  };

  /// Opens the editor with `parts` parts laid out so; none when `parts` is 0.
  explicit BenchEditor(int parts, Layout layout = Layout::Spread);
  ~BenchEditor();
  BenchEditor(const BenchEditor&) = delete;
  BenchEditor& operator=(const BenchEditor&) = delete;

  /// Starts the editor scene again on an empty canvas.
  void ReloadScene();
  /// One whole frame, drawn and finished on the graphics processor.
  void Frame();
  /// One frame's update, without drawing.
  void Update();
  /// Queues the event and steps until it has been handled.
  void Send(WindowEvent event, bool draws = false);
  /// Moves the pointer there and presses the button.
  void Press(Vec2 at, MouseButton button = MouseButton::Left);
  void Release(Vec2 at, MouseButton button = MouseButton::Left);
  /// The place on screen of a part's pivot.
  static Vec2 ScreenPositionOf(int part);
  /// Where the screen shows no part and no panel.
  Vec2 EmptySpot() const { return emptySpot; }
  /// The world rectangle that the parts were spread over.
  Rect PartArea() const { return partArea; }

 private:
  void PlaceParts(int count);
  void PlaceRifles(int count);

  std::string folder;
  std::unique_ptr<Application> run;
  Rect partArea;
  Vec2 emptySpot{0};
};

}  // namespace kastrell
