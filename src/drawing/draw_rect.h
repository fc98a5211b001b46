#pragma once

#include <vector>

#include "drawing/outline_tool.h"
#include "engine/input/input.h"

namespace kastrell {

/// The outline of a rectangle with the press and the pointer as opposite corners.
class DrawRect final : public OutlineTool {
 public:
  static std::vector<Vec3> Corners(Vec3 from, Vec3 to) {
    return {from, {from.x, to.y, 0}, to, {to.x, from.y, 0}};
  }

  /// I widens the line and D narrows it.
  void UpdateLineWidth() const {
    if (Input::IsPressed(Key::I)) Path().startWidth += 0.1f;
    if (Input::IsPressed(Key::D)) Path().startWidth -= 0.1f;
  }

 private:
  void BeginStroke(Vec3 point) override { Path().points = Corners(point, point); }
  void ContinueStroke(Vec3 point) override { Path().points = Corners(Path().points.at(0), point); }

  ErrorPrefixes Prefixes() const override {
    return {.place = "DrawRect UR", .outOfRange = " IR: "};
  }
};

}  // namespace kastrell
