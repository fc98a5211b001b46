#pragma once

#include "drawing/stroke.h"
#include "engine/core/component.h"

namespace kastrell {

/// Draws a black disc about the press as a fan of triangles.
class FilledCircleDrawer final : public Component {
 private:
  void OnStart() override;
  void Update() override;

  Stroke stroke{*this};
  Vec3 startPoint{0};
};

}  // namespace kastrell
