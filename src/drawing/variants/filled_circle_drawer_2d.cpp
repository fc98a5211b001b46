/*
 * Repaints a square picture on each held frame and resizes its sprite with the drag. The press
 * just records the start point, so nothing is drawn until the first held frame.
 */
#include "drawing/variants/filled_circle_drawer_2d.h"

#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"

namespace kastrell {
namespace {

Bitmap Disc(int size, float radius) {
  Bitmap picture = Bitmap::Filled({size, size}, Color::clear);
  // Pixel indices run from 0 to size - 1, so 512 pixels have their centre at 255.5.
  const Vec2 center(static_cast<float>(size - 1) / 2);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (glm::distance(Vec2(x, y), center) <= radius) picture.Set(x, y, Color::black);
    }
  }
  return picture;
}

}  // namespace

void FilledCircleDrawer2D::Update() {
  const Stroke::Phase phase = stroke.Advance();
  if (phase == Stroke::Phase::Pressed) startPoint = PointerWorldPoint();
  if (phase != Stroke::Phase::Held) return;

  const float distance = glm::distance(startPoint, PointerWorldPoint());
  const float visibleHeight = 2 * Camera::Main()->orthographicSize;
  // With an orthographic size of 5, a drag of 2 gives 2 / 10 * 512 = 102.4 pixels; from 5 on it
  // stays at 256.
  const float radius = glm::min(distance / visibleHeight, 0.5f) * static_cast<float>(textureSize);
  Owner().GetOrAdd<SpriteRenderer>().sprite = {std::make_shared<Texture>(Disc(textureSize, radius)),
                                               Rect::Around(Vec2(0), Vec2(2 * distance))};
  GetTransform().SetPosition(startPoint + Vec3(distance, -distance, 0));
}

}  // namespace kastrell
