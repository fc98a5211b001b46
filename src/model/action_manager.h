#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/singleton_generator.h"

namespace kastrell {

/// A running log of what was placed and removed. It has no part in undo and redo.
class ActionManager final : public SingletonGenerator<ActionManager> {
 public:
  struct Action {
    std::string actionType;
    Ref<Object> partObject;
    Ref<Object> parent;
    Vec3 position{0};
    Vec3 scale{0};
    float width = 0;
    float height = 0;
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;

    bool operator==(const Action&) const = default;
  };

  static constexpr const char* typeName = "ActionManager";

  /// Ignores an unknown kind and an object that is gone.
  void AddAction(std::string_view kind, const Ref<Object>& object);
  /// Makes room for `more` actions at once, ahead of a deletion of many parts.
  void Reserve(size_t more) { actionList.reserve(actionList.size() + more); }
  void RemoveAction(Action action);
  void RemoveLastAction();
  void ClearAllActions() { actionList.clear(); }
  /// Also gives the log's memory back.
  void DestoryActions() { actionList = std::vector<Action>(); }

  const std::vector<Action>& GetActionList() const { return actionList; }
  const Action* GetLastAction() const { return actionList.empty() ? nullptr : &actionList.back(); }
  const std::optional<Action>& GetLastRemovedAction() const { return lastRemovedAction; }

 private:
  std::vector<Action> actionList;
  std::optional<Action> lastRemovedAction;
};

}  // namespace kastrell
