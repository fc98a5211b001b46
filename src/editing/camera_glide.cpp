/*
 * A coroutine blends the camera's position and size by one shared fraction, a step each frame, and
 * stops early once the camera reference is empty.
 */
#include "editing/camera_glide.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/gfx/camera.h"

namespace kastrell {

Task GlideCamera(Ref<Camera> camera, Vec3 target, float size, float speed) {
  const Vec3 start = camera->GetTransform().Position();
  const Vec3 end{Vec2(target), start.z};
  const float startSize = camera->orthographicSize;
  for (float share = 0; share < 1 && camera;) {
    // Capped at 1, so that the last step lands exactly on the target.
    share = std::min(share + FrameTime::Delta() * speed, 1.f);
    camera->orthographicSize = glm::mix(startSize, size, share);
    camera->GetTransform().SetPosition(glm::mix(start, end, share));
    co_await NextFrame();
  }
}

}  // namespace kastrell
