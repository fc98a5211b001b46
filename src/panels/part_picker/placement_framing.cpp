/*
 * Compares where a placed entry lies with the part of the screen that no panel covers, and glides
 * the camera only if the first does not fit in the second. PlacedBounds works in world units and
 * FreeArea in screen pixels; Frame converts between them by the orthographic size, half the view's
 * height in world units.
 */
#include "panels/part_picker/placement_framing.h"

#include <algorithm>
#include <optional>

#include "editing/camera_glide.h"
#include "engine/gfx/camera.h"
#include "engine/ui/ui_rect.h"
#include "model/catalogue/weapon_preset_so.h"

namespace kastrell {
namespace {

/// Where the entry's pictures land, in world units. A part lands where its template stands, at the
/// origin; presets are not rotated.
Rect PlacedBounds(const WeaponPartSO& entry) {
  if (!entry.weaponPresetSO) return entry.sprite.bounds;
  std::optional<Rect> bounds;
  for (const PartData& data : entry.weaponPresetSO->parts) {
    if (!data.part) continue;
    const Rect sprite = data.part->sprite.bounds;
    // A negative scale mirrors the centre, but the size must stay positive.
    const Rect placed =
        Rect::Around(Vec2(data.transformLocalPosition) + sprite.Center() * Vec2(data.scale),
                     sprite.Size() * glm::abs(Vec2(data.scale)));
    bounds = bounds.value_or(placed).Including(placed);
  }
  return bounds.value_or(Rect{});
}

}  // namespace

void PlacementFraming::Frame(const WeaponPartSO& entry) const {
  if (!camera) return;
  const Rect world = PlacedBounds(entry);
  const Rect free = FreeArea().Grown(-margin);
  if (world.IsEmpty() || free.IsEmpty()) return;
  const Vec2 seenMin = camera->WorldToScreen(Vec3(world.min, 0));
  const Vec2 seenMax = camera->WorldToScreen(Vec3(world.max, 0));
  if (free.Contains(seenMin) && free.Contains(seenMax)) return;

  // Never closer than the user's view: only as far out as the placement needs.
  const Vec2 screen = camera->PixelSize();
  // The least orthographic size for each axis. For a world size of 4 x 2, a screen 1000 pixels
  // high and a free area of 400 x 500, it is 4000 / 800 = 5 and 2000 / 1000 = 2, so 5 is needed.
  const Vec2 fitting = world.Size() * screen.y / (2.f * free.Size());
  const float size = std::max({camera->orthographicSize, fitting.x, fitting.y});
  const float pixelsPerUnit = screen.y / (2 * size);
  // If the free area's centre is 100 pixels right of the screen's and a unit takes 50 pixels, the
  // camera aims 2 units left of the placement, which then shows in the middle of the free area.
  const Vec2 target = world.Center() + (screen / 2.f - free.Center()) / pixelsPerUnit;
  StartTask(GlideCamera(camera, Vec3(target, 0), size));
}

Rect PlacementFraming::FreeArea() const {
  Rect free = Ref(area->Get<UiRect>())->ScreenRect();
  // Panels on one side do not add up: the one reaching furthest inwards counts. Panels that meet
  // leave an empty area, at which Frame gives up.
  for (const auto& [panel, side] : obstacles) {
    if (!panel || !panel->IsActive()) continue;
    const Rect taken = Ref(panel->Get<UiRect>())->ScreenRect();
    switch (side) {
      case Side::Left:
        free.min.x = std::max(free.min.x, taken.max.x);
        break;
      case Side::Right:
        free.max.x = std::min(free.max.x, taken.min.x);
        break;
      case Side::Top:
        free.max.y = std::min(free.max.y, taken.min.y);
        break;
      case Side::Bottom:
        free.min.y = std::max(free.min.y, taken.max.y);
        break;
    }
  }
  return free;
}

}  // namespace kastrell
