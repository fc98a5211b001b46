/*
 * Adds pointer positions to the object's line while IsDrawing is set, and keeps the line's
 * material in step with lineColor. Everything in Update waits for the material that OnStart takes
 * from the line renderer.
 */
#include "drawing/variants/free_draw_line.h"

#include "engine/core/log.h"
#include "engine/gfx/line_renderer.h"
#include "engine/input/box_collider.h"

namespace kastrell {

void FreeDrawLine::OnEndDrawing() {
  IsDrawing = false;
  Owner().GetOrAdd<BoxCollider>();
  OnDrawingEnd.Raise();
}

void FreeDrawLine::SetLineColor(Color color) {
  lineColor = color;
  // Before OnStart the colour is just remembered, and Update applies it later.
  if (!clonedMaterial) return;
  Log::Info("have mat");
  clonedMaterial->color = color;
}

void FreeDrawLine::OnStart() {
  if (auto* line = Get<LineRenderer>()) {
    line->SetSharedMaterial(lineRendererMaterial);
    clonedMaterial = line->OwnMaterial();
  }
}

void FreeDrawLine::Update() {
  if (!clonedMaterial) return;
  if (IsDrawing) Draw();
  // Also catches a colour written straight to the public field.
  if (clonedMaterial->color == lineColor) return;
  Log::Info("UPDATE SETTING LINE COLOR TO " + lineColor.ToHex());
  clonedMaterial->color = lineColor;
}

void FreeDrawLine::Draw() {
  const Stroke::Phase phase = stroke.Advance();
  if (phase == Stroke::Phase::Released) OnEndDrawing();
  if (phase != Stroke::Phase::Held) return;
  // Needs no null check, as Update gets here after OnStart has found a line renderer.
  std::vector<Vec3>& points = Get<LineRenderer>()->points;
  const Vec3 pointer = PointerWorldPoint();
  if (points.empty() || glm::distance(points.back(), pointer) > 0.1f) points.push_back(pointer);
}

}  // namespace kastrell
