/*
 * On each update, fits this element to the selected part's renderer, or hides its children when
 * there is none.
 */
#include "panels/selection_indicator.h"

#include "engine/gfx/camera.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/ui_rect.h"
#include "model/part_functions.h"

namespace kastrell {

Rect SelectionIndicator::RendererBoundsInScreenSpace(const Renderer& renderer) {
  const Ref<Camera> camera = Camera::Main();
  const Rect bounds = renderer.WorldBounds();
  return {camera->WorldToScreen({bounds.min, 0}), camera->WorldToScreen({bounds.max, 0})};
}

void SelectionIndicator::Update() {
  const Object* selectedPart = PartFunctions::Instance().GetSelectedPart();
  const Renderer* renderer = selectedPart ? selectedPart->Get<Renderer>() : nullptr;
  // The children are switched, not the element itself, whose Update has to go on running to bring
  // the frame back.
  for (Object* child : Owner().Children()) child->SetActive(renderer != nullptr);
  if (renderer) RectOf(*this).SetScreenRect(RendererBoundsInScreenSpace(*renderer));
}

}  // namespace kastrell
