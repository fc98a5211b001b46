#pragma once

#include "drawing/drawing_tool.h"
#include "engine/input/circle_collider.h"

namespace kastrell {

/// A filled circle as wide as the larger extent of the drag, right of and below the press.
class DrawCircleFilled final : public DrawingTool {
 public:
  void AdjustCircleScaleAndPosition(Vec3 start, Vec3 end) const {
    const Vec3 reach = glm::abs(end - start);
    const float diameter = glm::max(reach.x, reach.y);
    GetTransform().SetLocalScale({diameter, diameter, 1});
    GetTransform().SetPosition({start.x + reach.x / 2, start.y - reach.y / 2, 0});
  }

 private:
  // Until the pointer moves, a unit circle hangs from the press, so that a tap leaves one.
  void BeginStroke(Vec3 point) override {
    startMousePosition = point;
    AdjustCircleScaleAndPosition(point, point + Vec3(1, 1, 0));
  }
  void ContinueStroke(Vec3 point) override {
    AdjustCircleScaleAndPosition(startMousePosition, point);
  }
  void UpdateCollider() override { Get<CircleCollider>()->SetRadius(0.5f); }

  Vec3 startMousePosition{0};
};

}  // namespace kastrell
