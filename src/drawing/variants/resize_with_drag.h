#pragma once

#include "drawing/stroke.h"
#include "engine/core/component.h"

namespace kastrell {

/// Scales its object as the pointer, pressed on or above it, moves to or from its position.
class ResizeWithDrag final : public Component {
 private:
  void Update() override;
  bool IsFirstBelow(Vec2 point) const;

  Stroke stroke{*this};
  bool resizing = false;
  Vec2 startDistance{0};
  Vec2 startScale{1};
};

}  // namespace kastrell
