#include "drawing/draw_circle_outline.h"

#include <numbers>

#include "engine/input/circle_collider.h"

namespace kastrell {

void DrawCircleOutline::DrawCircleAnchoredTopLeft(Vec3 press, Vec3 pointer) {
  const float radius = std::abs(pointer.x - press.x) / std::numbers::sqrt2_v<float>;
  SetPoints(press + Vec3(radius, -radius, 0), radius);
}

void DrawCircleOutline::BeginStroke(Vec3 point) {
  GetTransform().SetPosition(point);
  ContinueStroke(point);
}

void DrawCircleOutline::ContinueStroke(Vec3 point) {
  SetPoints(Vec3(0), glm::distance(GetTransform().Position(), point));
}

void DrawCircleOutline::UpdateCollider() {
  // Read from the points, which a copy or a loaded circle has too.
  const LineRenderer& line = Path();
  const float radius = line.points.empty() ? 0 : glm::length(line.points.front());
  Get<CircleCollider>()->SetRadius(radius + line.startWidth / 2);
}

void DrawCircleOutline::SetPoints(Vec3 center, float radius) const {
  std::vector<Vec3>& points = Path().points;
  points.clear();
  for (int i = 0; i < segments; ++i) {
    const float angle = glm::radians(static_cast<float>(i) * 360 / segments);
    points.push_back(center + Vec3(std::sin(angle), std::cos(angle), 0) * radius);
  }
  // The end overlaps the start, so that the outline looks closed.
  points.push_back(points.front() + Vec3(0.1f, 0, 0));
}

}  // namespace kastrell
