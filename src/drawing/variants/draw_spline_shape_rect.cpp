/*
 * Stretches a rectangle from the press to the pointer, then fills it on release. OnStart prepares
 * the object and its line before a press comes, and Update rewrites the corners while the stroke
 * lasts. The outline ends up on a child, because filling removes the line from the shape itself.
 */
#include "drawing/variants/draw_spline_shape_rect.h"

#include "drawing/draw_rect.h"
#include "drawing/variants/spline_shape.h"

namespace kastrell {
namespace {

LineRenderer& AddLoop(Object& object, const MaterialPtr& material) {
  auto& line = object.GetOrAdd<LineRenderer>();
  line.SetWidth(0.2f);
  line.loop = true;
  line.SetSharedMaterial(std::make_shared<Material>(*material));
  return line;
}

}  // namespace

void DrawSplineShapeRect::LineToSplineShape() const {
  Log::Info("Turning the line into a spline shape");
  // A copy, since the line that holds these points is destroyed by the fill.
  const std::vector<Vec3> corners = Ref(shape->Get<LineRenderer>())->points;
  FillLineAsSplineShape(*shape, std::make_shared<Material>(*fillMaterial));
  AddLoop(shape->AddChild("Outline"), outlineMaterial).points = corners;
  Log::Info("The spline shape is done");
}

void DrawSplineShapeRect::OnStart() {
  shape = DrawRectSplineShape.Instantiate();
  // Update stores world points in the line, so the object sits at the origin.
  shape->transform.SetPosition(Vec3(0));
  AddLoop(*shape, lineMaterial);
  IsDrawing = true;
}

void DrawSplineShapeRect::Update() {
  if (!IsDrawing) return;
  const Stroke::Phase phase = stroke.Advance();
  if (phase == Stroke::Phase::Released) {
    IsDrawing = false;
    LineToSplineShape();
    SetEnabled(false);
  } else if (stroke.IsUnderWay()) {
    std::vector<Vec3>& points = Ref(shape->Get<LineRenderer>())->points;
    const Vec3 pointer = PointerWorldPoint();
    // Corner 0 carries the press point from frame to frame, so Corners must return its first
    // argument first.
    points = DrawRect::Corners(phase == Stroke::Phase::Pressed ? pointer : points.at(0), pointer);
  }
}

}  // namespace kastrell
