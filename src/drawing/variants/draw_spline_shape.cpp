/*
 * Gathers a closed line while the press is held, then fills it on release and disables the
 * component. Begin makes a new object at the press, and the points are stored in that object's
 * local space.
 */
#include "drawing/variants/draw_spline_shape.h"

#include "drawing/variants/spline_shape.h"
#include "engine/gfx/line_renderer.h"
#include "model/selectable_unit.h"
#include "model/tags.h"

namespace kastrell {

void DrawSplineShape::LineToSplineShape() const {
  if (shape) FillLineAsSplineShape(*shape, fillMaterial);
}

void DrawSplineShape::CommitToSplineShape() {
  LineToSplineShape();
  SetEnabled(false);
}

void DrawSplineShape::Update() {
  const Stroke::Phase phase = stroke.Advance();
  if (phase == Stroke::Phase::Pressed) Begin();
  if (phase == Stroke::Phase::Released) CommitToSplineShape();

  // Looked up anew each frame, as filling the shape removes its line.
  auto* line = shape ? shape->Get<LineRenderer>() : nullptr;
  if (phase != Stroke::Phase::Held || !line) return;
  const Vec3 point = shape->transform.PointToLocal(PointerWorldPoint());
  // With a minimum of 1, a pointer 0.6 along both axes from the last point is 0.85 away and adds
  // nothing.
  if (line->points.empty() || glm::distance(line->points.back(), point) >= minimumVertexDistance)
    line->points.push_back(point);
}

void DrawSplineShape::Begin() {
  shape = Object::Create("shape");
  shape->SetTag(Tags::part);
  shape->transform.SetPosition(PointerWorldPoint());
  auto& line = shape->Add<LineRenderer>();
  line.SetWidth(0.2f);
  line.loop = true;
  line.SetSharedMaterial(lineMaterial);
  shape->Add<SelectableUnit>();
}

}  // namespace kastrell
