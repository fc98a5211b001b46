#pragma once

#include "drawing/drawing_tool.h"
#include "engine/input/box_collider.h"

namespace kastrell {

/// A filled rectangle: a unit square that hangs from the press, stretched to the pointer.
class FreeDrawFilledRect final : public DrawingTool {
 private:
  // The square keeps its unit size until the pointer moves, so that a tap leaves one.
  void BeginStroke(Vec3 point) override { GetTransform().SetPosition(point); }

  void ContinueStroke(Vec3 point) override {
    const Vec3 reach = point - GetTransform().Position();
    GetTransform().SetLocalScale({reach.x, -reach.y, 0});
  }

  void UpdateCollider() override { Get<BoxCollider>()->SetOffset({0.5f, -0.5f}); }
};

}  // namespace kastrell
