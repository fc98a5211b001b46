/*
 * Keeps the list of actions, newest at the back, along with the action that was removed last.
 * Adding takes a snapshot of the object as it is at that moment, so later changes to the object do
 * not alter the entry.
 */
#include "model/action_manager.h"

#include <algorithm>
#include <array>

#include "engine/gfx/sprite_renderer.h"

namespace kastrell {
namespace {

constexpr auto actionTypes =
    std::to_array<std::string_view>({"DefaultPlacement", "SortChange", "Moved", "MaterialChanged",
                                     "FlipX", "FlipY", "Group", "PartPlaced", "PartRemoved"});

}  // namespace

void ActionManager::AddAction(std::string_view kind, const Ref<Object>& object) {
  // The kind must match a listed name exactly, including its case.
  if (!object || std::ranges::find(actionTypes, kind) == actionTypes.end()) return;

  const Vec3 scale = object->transform.LocalScale();
  Action action{.actionType = std::string(kind),
                .partObject = object,
                .parent = object->Parent(),
                .position = object->transform.Position(),
                .scale = scale,
                .width = scale.x,
                .height = scale.y};
  if (const auto* sprite = object->Get<SpriteRenderer>()) {
    action.flipX = sprite->FlipX();
    action.flipY = sprite->FlipY();
    action.sortingOrder = sprite->sortingOrder;
  }
  actionList.push_back(std::move(action));
}

// Takes out the first entry equal in every field. The action is recorded as the last removed even
// when the list does not hold it.
void ActionManager::RemoveAction(Action action) {
  const auto found = std::ranges::find(actionList, action);
  if (found != actionList.end()) actionList.erase(found);
  lastRemovedAction = std::move(action);
}

void ActionManager::RemoveLastAction() {
  if (actionList.empty()) return;
  // Moved out before pop_back destroys the entry.
  lastRemovedAction = std::move(actionList.back());
  actionList.pop_back();
}

}  // namespace kastrell
