#include "editing/selection_frames.h"

#include "engine/gfx/camera.h"
#include "engine/input/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "model/selection_manager.h"
#include "model/settings_manager.h"

namespace kastrell {

namespace {

void Tint(const Object& indicator, Color color) {
  for (const Object* child : indicator.Children()) {
    if (auto* image = child->Get<Image>()) image->color = color;
  }
}

}  // namespace

Rect RendererBoundsInScreenSpace(const Collider& collider, const Camera& camera) {
  const Rect bounds = collider.WorldBounds();
  return {camera.WorldToScreen({bounds.min, 0}), camera.WorldToScreen({bounds.max, 0})};
}

void PlaceSelectionFrames(const Camera& camera, float scaleFactor) {
  const auto& settings = SettingsManager::Instance();
  for (const auto& unit : SelectionManager::Instance().SelectedUnits) {
    if (!unit) continue;
    // A new group has no collider yet, and so nothing to frame.
    const Collider* collider = unit->Get<Collider>();
    if (!settings.ShowSelectedHighlightBox || unit->Holder() || !collider) {
      unit->DisableSelectionBoxIndicator();
      continue;
    }

    unit->EnableSelectionBoxIndicator();
    Object* indicator = unit->SelectionBoxIndicator();
    if (!indicator) return;
    Tint(*indicator, settings.SelectedHighlightColor);
    const Rect pixels = RendererBoundsInScreenSpace(*collider, camera);
    UiRect& rect = RectOf(*indicator);
    rect.position = pixels.min / scaleFactor;
    rect.size = pixels.Size() / scaleFactor;
  }
}

}  // namespace kastrell
