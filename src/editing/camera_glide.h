#pragma once

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/vectors.h"

namespace kastrell {

class Camera;

/// Moves `camera` over `target` at an even pace while its orthographic size goes to `size`. The
/// glide lasts 1 / `speed` seconds and keeps the camera's depth.
Task GlideCamera(Ref<Camera> camera, Vec3 target, float size = 5, float speed = 2);

}  // namespace kastrell
