#pragma once

#include "drawing/outline_tool.h"

namespace kastrell {

/// A straight line from the press to the pointer.
class DrawLine final : public OutlineTool {
 private:
  void BeginStroke(Vec3 point) override { Path().points = {point, point}; }
  void ContinueStroke(Vec3 point) override { Path().points.at(1) = point; }

  ErrorPrefixes Prefixes() const override { return {"Error in Draw method: ", "", "", ""}; }
};

}  // namespace kastrell
