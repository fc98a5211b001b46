#pragma once

#include "drawing/stroke.h"
#include "engine/core/log.h"
#include "engine/gfx/line_renderer.h"
#include "engine/input/input.h"

namespace kastrell {

/// The least free-hand tool: while the button is held, its object's line follows the pointer.
class FreeDrawLineNew final : public Component {
 public:
  float minDistance = 0.1f;

 private:
  void OnStart() override {
    Points() = {Vec3(0)};
    previousPosition = GetTransform().Position();
  }

  void Update() override {
    if (!Input::IsHeld(MouseButton::Left)) return;
    const Vec3 pointer = Stroke::Pointer();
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

  Vec3 previousPosition{0};
};

}  // namespace kastrell
