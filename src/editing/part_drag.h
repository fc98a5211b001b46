#pragma once

#include <optional>
#include <vector>

#include "model/parts_snapshot.h"
#include "model/selectable_unit.h"

namespace kastrell {

/// Moves the selection with the pointer, then records the move and snaps. Its stages run every
/// frame in the order they are declared; one that returns false ends the frame's work.
class PartDrag {
 public:
  bool IsDraggingPart() const { return isDraggingPart; }

  /// Drops the drag while something else owns the pointer. A second finger makes it a pinch, and
  /// the parts go back to where the drag began.
  bool Gate();
  bool Press(Vec3 pointer, bool ignoreUI);
  void Drag(Vec3 pointer);
  void Release();

  /// Moves a part that has a parent other than a group under the part container.
  static void ChangePartParentToPartContainerHolder(Object* object);
  static bool CanPartBeMoved(const Object* object);
  static void SetIsDraggingFalseForAllObjects();

 private:
  struct SelectedObject {
    Ref<SelectableUnit> unit;
    Vec3 startPosition;
    Vec3 placedAt;  ///< Where the drag last put it.
  };

  bool HoldsParts() const { return isMouseOverSelectedPart && !selectedObjects.empty(); }
  void KeepOutsideMoves();
  void SetDragging(bool value);
  void PutBack() const;
  void Reset();

  std::vector<SelectedObject> selectedObjects;
  PartsSnapshot pressed;  ///< Every part, as the press found it.
  Vec3 pressPoint{0};
  std::optional<Vec2> pressPixel;  ///< Until the pointer leaves it.
  bool isDraggingPart = false;
  bool isMouseOverSelectedPart = false;
  bool areAttachPointsInRange = false;
};

}  // namespace kastrell
