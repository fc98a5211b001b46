/*
 * Paints the backdrop in two passes, a patchwork of gradients for the light and then translucent
 * grid lines over it.
 */
#include "scenes/menu/drafting_board.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/painter.h"
#include "scenes/menu/branding.h"

namespace kastrell {
namespace {

constexpr int patches = 16;  ///< Along each side: enough for the light to fall off without creases.
constexpr float gridStep = 40;
constexpr int linesPerBlock = 5;

void DrawLight(Painter& painter, const Rect& area) {
  const auto shareAt = [](int x, int y) { return Vec2(x, y) / static_cast<float>(patches); };
  const auto pointAt = [&](int x, int y) { return area.min + area.Size() * shareAt(x, y); };
  const auto colorAt = [&](int x, int y) {
    // The offset is zero in the middle, where exp(0) = 1 gives pure steel. In a corner it is about
    // (1.09, 1.67), and exp(-3.96) leaves some 2% steel over night.
    const Vec2 offset = (shareAt(x, y) - 0.5f) / Vec2(0.46f, 0.3f);
    return Mix(branding::night, branding::steel, std::exp(-glm::dot(offset, offset)));
  };
  for (int y = 0; y < patches; ++y) {
    for (int x = 0; x < patches; ++x) {
      painter.FillGradient(
          {pointAt(x, y), pointAt(x + 1, y + 1)},
          {colorAt(x, y), colorAt(x + 1, y), colorAt(x + 1, y + 1), colorAt(x, y + 1)});
    }
  }
}

void DrawGrid(Painter& painter, const Rect& area, float scale) {
  // Scales below 0.5 count as 0.5, so lines stay at least 20 apart.
  const float step = gridStep * std::max(scale, 0.5f);
  for (const int axis : {0, 1}) {
    // Lines are counted out from the centre: for 1000 across and a step of 40, reach is 12, which
    // gives 25 lines.
    const int reach = static_cast<int>(area.Size()[axis] / 2 / step);
    for (int i = -reach; i <= reach; ++i) {
      Rect line = area;
      line.min[axis] = std::round(area.Center()[axis] + static_cast<float>(i) * step);
      line.max[axis] = line.min[axis] + 1;
      painter.FillRect(line, Color::white.WithAlpha(i % linesPerBlock == 0 ? 0.05f : 0.025f));
    }
  }
}

}  // namespace

void DraftingBoard::Draw(Painter& painter, const Rect& area, float scale) {
  DrawLight(painter, area);
  DrawGrid(painter, area, scale);
}

}  // namespace kastrell
