#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace kastrell {

/// A colour by hue, saturation and value, all from 0 to 1.
struct Hsva {
  float hue = 0;
  float saturation = 0;
  float value = 0;
  float alpha = 1;

  Color ToColor() const;
  /// `color`, keeping the hue and saturation where grey or black leaves them open.
  Hsva MovedTo(Color color) const;
};

/// One surface of the colour picker. Its `color` is that of the panel behind it, with which it
/// rounds off its corners.
class ColorArea final : public Graphic, public PointerHandler {
 public:
  enum class Kind : std::uint8_t {
    Shade,  ///< Saturation across, value upwards.
    Hue,
    Alpha,
    Sample,  ///< Only shows the colour.
  };

  explicit ColorArea(Kind kind) : kind(kind) {}

  Hsva shown;
  /// With the colour under the pointer, from a press until its release.
  Event<Hsva> OnPicked;

  void Draw(Painter& painter, const Rect& area, float scale) override;

 private:
  void Update() override;
  bool TakesDrag() const override { return true; }
  void OnPointerPress(const PointerEvent& event) override;

  void Pick(Vec2 position);
  void DrawSurface(Painter& painter, const Rect& area, float scale) const;
  void DrawKnob(Painter& painter, const Rect& area, float scale) const;

  Kind kind;
  bool isPicking = false;
};

}  // namespace kastrell
