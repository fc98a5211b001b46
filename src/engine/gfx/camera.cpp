/*
 * Maps between world units and pixels and records what a camera sees. The conversions all rest on
 * PixelsPerUnit, with the object's position at the middle of the picture. Record resets the list,
 * sets its matrix, then draws the overlapping renderers of the chosen layers in order.
 */
#include "engine/gfx/camera.h"

#include <algorithm>

#include "engine/core/roster.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/screen.h"

namespace kastrell {
namespace {

/// Keeps a camera that was framed on nothing from dividing by zero.
constexpr float minOrthographicSize = 1e-4f;

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : Roster<Camera>::All()) {
    if (!camera->target) return camera;
  }
  return nullptr;
}

Vec2 Camera::PixelSize() const { return target ? Vec2(target->Size()) : Screen::Size(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

float Camera::PixelsPerUnit() const {
  // With 600 pixels of height and a size of 5, ten units fill the height, at 60 pixels each.
  return PixelSize().y / (2 * std::max(minOrthographicSize, orthographicSize));
}

Rect Camera::WorldBounds() const {
  return Rect::Around(GetTransform().Position(), PixelSize() / PixelsPerUnit());
}

Vec3 Camera::ScreenToWorld(Vec2 pixel) const {
  return {Vec2(GetTransform().Position()) + (pixel - PixelSize() / 2.f) / PixelsPerUnit(), 0};
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
  return Vec2(point - GetTransform().Position()) * PixelsPerUnit() + PixelSize() / 2.f;
}

void Camera::Render() const {
  if (target) Record(target->Content());
}

void Camera::Record(DrawList& list) const {
  list.Reset(PixelSize(), backgroundColor);
  list.worldToPixels = Mat4(PixelsPerUnit());
  // The last column is where the world's origin falls in pixels, which makes the matrix agree with
  // WorldToScreen.
  list.worldToPixels[3] = Vec4(WorldToScreen(Vec3(0)), 0, 1);

  const float fringe = 1 / PixelsPerUnit();
  const Rect view = WorldBounds().Grown(fringe);
  std::vector<std::pair<DrawOrder, const Renderer*>> visible;
  for (const Renderer* renderer : Roster<Renderer>::All()) {
    if ((layerMask & MaskOf(renderer->Owner().layer)) && view.Overlaps(renderer->WorldBounds())) {
      visible.emplace_back(renderer->Order(), renderer);
    }
  }
  // Pairs with equal orders are sorted by address, so unchanged renderers record alike from frame
  // to frame.
  std::ranges::sort(visible);
  for (const auto& [order, renderer] : visible) renderer->Draw(list);
}

void Camera::OnEnable() { Roster<Camera>::Join(*this); }

void Camera::OnDisable() { Roster<Camera>::Leave(*this); }

}  // namespace kastrell
