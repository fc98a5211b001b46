/*
 * Draws one surface of a colour picker and turns the pointer's place on it into a colour. A press
 * makes the first pick, and Update goes on picking each frame while the left button is held. A
 * pick only raises OnPicked and leaves `shown` alone, so the knob moves once a listener stores the
 * colour back.
 */
#include "engine/ui/color_area.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/color_space.hpp>

#include <algorithm>

#include "engine/gfx/painter.h"
#include "engine/input/input.h"
#include "engine/ui/tones.h"
#include "engine/ui/ui_rect.h"

namespace kastrell {
namespace {

constexpr float cornerRadius = 8;
constexpr float knobSize = 20;
constexpr float checkerSize = 6;

Color PureHue(float hue) { return Hsva{hue, 1, 1}.ToColor(); }

// Corners run from the lower left through the lower right and upper right to the upper left.
CornerColors Across(Color left, Color right) { return {left, right, right, left}; }

// Between multiples of 60 degrees only one RGB channel changes, and linearly, so six plain
// gradients give the exact hues. Sector 1, for example, runs from yellow to green.
void DrawHues(Painter& painter, const Rect& area) {
  constexpr int sectors = 6;
  for (int i = 0; i < sectors; ++i) {
    const Vec2 hues = Vec2(i, i + 1) / static_cast<float>(sectors);
    const Vec2 x = area.min.x + hues * area.Size().x;
    painter.FillGradient({{x[0], area.min.y}, {x[1], area.max.y}},
                         Across(PureHue(hues[0]), PureHue(hues[1])));
  }
}

void DrawCheckers(Painter& painter, const Rect& area, float scale) {
  // At least one whole pixel, since a side rounded to 0 at a tiny scale would be divided by below.
  const float side = std::max(1.f, std::round(checkerSize * scale));
  const IVec2 count = glm::ceil(area.Size() / side);
  painter.FillRect(area, Color::white);
  for (int y = 0; y < count.y; ++y) {
    for (int x = y % 2; x < count.x; x += 2) {
      const Rect square = Rect::FromSize(area.min + Vec2(x, y) * side, Vec2(side));
      // The counts are rounded up, so the last column and row may stick out and are cut to the
      // area.
      painter.FillRect(square.Intersection(area), tones::checker);
    }
  }
}

}  // namespace

Color Hsva::ToColor() const {
  return Color::FromVec4({glm::rgbColor(Vec3(hue * 360, saturation, value)), alpha});
}

// Moving {0.6, 0.5, 1} to white gives {0.6, 0, 1}, and moving it to black gives {0.6, 0.5, 0}.
Hsva Hsva::MovedTo(Color color) const {
  const Vec3 hsv = glm::hsvColor(Vec3(color.ToVec4()));
  return {hsv.y > 0 ? hsv.x / 360 : hue, hsv.z > 0 ? hsv.y : saturation, hsv.z, color.a};
}

void ColorArea::OnPointerPress(const PointerEvent& event) {
  isPicking = kind != Kind::Sample;
  if (isPicking) Pick(event.position);
}

// Follows the pointer itself, since a drag begins only after some pixels and fine picks need less.
void ColorArea::Update() {
  if (!isPicking) return;
  // Read before the pick, so the frame that finds the button released still picks once, at the
  // final position.
  isPicking = Input::IsHeld(MouseButton::Left);
  Pick(Input::MousePosition());
}

void ColorArea::Pick(Vec2 position) {
  const Rect& area = RectOf(*this).ScreenRect();
  if (area.IsEmpty()) return;
  // Clamped, so a drag beyond the edge holds the nearest end of the range.
  const Vec2 share = glm::clamp((position - area.min) / area.Size(), 0.f, 1.f);
  Hsva picked = shown;
  if (kind == Kind::Shade) picked = {shown.hue, share.x, share.y, shown.alpha};
  if (kind == Kind::Hue) picked.hue = share.x;
  if (kind == Kind::Alpha) picked.alpha = share.x;
  OnPicked.Raise(picked);
}

void ColorArea::Draw(Painter& painter, const Rect& area, float scale) {
  const Rect pixels{glm::round(area.min), glm::round(area.max)};
  const float radius = cornerRadius * scale;
  const float rim = std::ceil(radius / 2);
  DrawSurface(painter, pixels, scale);
  // The surface is painted with square corners, and this ring in the panel's colour covers them.
  // At radius 8 a corner reaches 3.3 pixels beyond its arc, which a rim of 4 hides.
  painter.OutlineRect(pixels.Grown(rim), color, radius + rim, rim);
  painter.OutlineRect(pixels, tones::swatchRim, radius, std::max(1.f, std::round(scale)));
  if (kind != Kind::Sample) DrawKnob(painter, pixels, scale);
}

void ColorArea::DrawSurface(Painter& painter, const Rect& area, float scale) const {
  if (kind == Kind::Hue) return DrawHues(painter, area);
  if (kind == Kind::Shade) {
    // Value is 0 along the lower edge, hence black twice; along the upper edge saturation runs
    // from white to the pure hue.
    return painter.FillGradient(area,
                                {Color::black, Color::black, PureHue(shown.hue), Color::white});
  }
  const Color current = shown.ToColor();
  DrawCheckers(painter, area, scale);
  if (kind == Kind::Sample) return painter.FillRect(area, current);
  painter.FillGradient(area, Across(current.WithAlpha(0), current.WithAlpha(1)));
}

void ColorArea::DrawKnob(Painter& painter, const Rect& area, float scale) const {
  // The inverse of Pick: the shares that it would turn into the shown colour. Strips keep their
  // knob at half height.
  const Vec2 share = kind == Kind::Shade ? Vec2(shown.saturation, shown.value)
                                         : Vec2(kind == Kind::Hue ? shown.hue : shown.alpha, 0.5f);
  const float size = std::round(knobSize * scale);
  const Rect knob =
      Rect::FromSize(glm::round(area.min + share * area.Size() - size / 2), Vec2(size));
  const Color fill = kind == Kind::Hue ? PureHue(shown.hue) : shown.ToColor();
  painter.FillRect(knob.Grown(std::round(scale)), Color::black.WithAlpha(0.35f), size);
  painter.FillRect(knob, Color::white, size);
  painter.FillRect(knob.Grown(-std::round(3 * scale)),
                   kind == Kind::Alpha ? fill : fill.WithAlpha(1), size);
}

}  // namespace kastrell
