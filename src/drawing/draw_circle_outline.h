#pragma once

#include "drawing/outline_tool.h"

namespace kastrell {

/// The outline of a circle about the press, reaching to the pointer.
class DrawCircleOutline final : public OutlineTool {
 public:
  static constexpr int segments = 100;

  /// Another way to lay the circle out: in world coordinates, right of and below the press.
  void DrawCircleAnchoredTopLeft(Vec3 press, Vec3 pointer);

 private:
  void BeginStroke(Vec3 point) override;
  void ContinueStroke(Vec3 point) override;
  void UpdateCollider() override;
  ErrorPrefixes Prefixes() const override {
    return {.place = "DrawCircleOutline DC", .outOfRange = " IR: "};
  }

  void SetPoints(Vec3 center, float radius) const;
};

}  // namespace kastrell
