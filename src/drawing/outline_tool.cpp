/*
 * Keeps the box collider fitted to the line's points and width.
 */
#include "drawing/outline_tool.h"

#include "engine/input/box_collider.h"

namespace kastrell {

void OutlineTool::SetThickness(float width) {
  Path().SetWidth(width);
  UpdateCollider();
}

void OutlineTool::UpdateCollider() {
  const LineRenderer& line = Path();
  auto* box = Get<BoxCollider>();
  // PressStroke sets the width before the first point is laid, when front() would be invalid.
  if (!box || line.points.empty()) return;
  Rect bounds{line.points.front(), line.points.front()};
  for (const Vec2 point : line.points) bounds = bounds.Including(point);
  box->SetOffset(bounds.Center());
  // Adds half the width on each side.
  box->SetSize(bounds.Size() + line.startWidth);
}

}  // namespace kastrell
