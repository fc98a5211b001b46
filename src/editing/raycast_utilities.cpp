/*
 * Answers each question from a new UiEvents query and keeps no state.
 */
#include "editing/raycast_utilities.h"

#include "engine/input/input.h"
#include "engine/ui/ui_events.h"

namespace kastrell {

Object* RaycastUtilities::GetUIObjectPointerIsOver(Vec2 screenPosition) {
  const std::vector<Object*> hits = UiEvents::Raycast(screenPosition);
  return hits.empty() ? nullptr : hits.front();
}

// Only the front hit counts, so an object on another layer that covers a UI one makes this false.
bool RaycastUtilities::PointerIsOverUI(Vec2 screenPosition) {
  const Object* topmost = GetUIObjectPointerIsOver(screenPosition);
  return topmost && topmost->layer == Layer::UI;
}

bool RaycastUtilities::IsPointerOverUIObject() {
  return UiEvents::IsOverUi(Input::MousePosition());
}

}  // namespace kastrell
