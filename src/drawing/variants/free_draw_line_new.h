#pragma once

#include "drawing/stroke.h"
#include "engine/core/log.h"
#include "engine/gfx/line_renderer.h"

namespace kastrell {

/// The least free-hand tool: while the press it was handed is held, its object's line follows the
/// pointer.
class FreeDrawLineNew final : public Component {
 public:
  float minDistance = 0.1f;

 private:
  void OnStart() override {
    Points() = {Vec3(0)};
    previousPosition = GetTransform().Position();
  }

  void Update() override {
    stroke.Advance();
    if (!stroke.IsUnderWay()) return;
    const Vec3 pointer = PointerWorldPoint();
    if (glm::distance(pointer, previousPosition) <= minDistance) return;
    if (previousPosition == GetTransform().Position()) {
      Log::Info(" ----------- PREVIOUS POSITION IS CURRENT POSITION ----------");
      Points().front() = pointer;
    } else {
      Points().push_back(pointer);
    }
    previousPosition = pointer;
  }

  std::vector<Vec3>& Points() const { return Ref(Get<LineRenderer>())->points; }

  Stroke stroke{*this};
  Vec3 previousPosition{0};
};

}  // namespace kastrell
