#pragma once

#include "drawing/stroke.h"
#include "engine/core/component.h"

namespace kastrell {

/// Paints a black disc into a picture that hangs right of and below the press.
class FilledCircleDrawer2D final : public Component {
 public:
  int textureSize = 512;

 private:
  void Update() override;

  Stroke stroke{*this};
  Vec3 startPoint{0};
};

}  // namespace kastrell
