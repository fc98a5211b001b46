/*
 * Scales interface trees to the screen and runs layout and drawing over the canvases that are
 * enabled, which a roster tracks. Both passes go back to front, so a canvas in front is painted
 * last.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/core/roster.h"
#include "engine/gfx/screen.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/ui_tree.h"

namespace kastrell {

float Canvas::ScaleFactor() const {
  const auto fitting = [](Vec2 size) {
    const Vec2 ratio = Screen::Size() / size;
    return std::min(ratio.x, ratio.y);
  };
  if (referenceSize == Vec2(0)) return 1;
  const float scale = fitting(referenceSize);
  // On a 1600x900 screen, a 1920x1080 reference gives 0.83 and a 1280x720 minimum gives 1.25,
  // capped to 1, so the scale is 1.
  return minimumSize == Vec2(0) ? scale : std::max(scale, std::min(fitting(minimumSize), 1.f));
}

void Canvas::LayOutAll() {
  for (const Canvas* canvas : BackToFront()) Guarded([canvas] { LayoutPass::Run(*canvas); });
}

void Canvas::DrawAll(Painter& painter) {
  for (const Canvas* canvas : BackToFront()) UiTree::Draw(canvas->Owner(), painter);
}

std::vector<Canvas*> Canvas::BackToFront() {
  std::vector<Canvas*> canvases = Roster<Canvas>::All();
  // Stable, so canvases of equal order keep their roster order.
  std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
  return canvases;
}

void Canvas::OnEnable() { Roster<Canvas>::Join(*this); }

void Canvas::OnDisable() { Roster<Canvas>::Leave(*this); }

}  // namespace kastrell
