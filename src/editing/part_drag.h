#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/attach_point_survey.h"
#include "model/selectable_unit.h"

namespace kastrell {

/// Moves the selection with the pointer and, at the end, snaps it onto a matching attach point.
/// The press that it belongs to puts the parts back on a cancel and records the move.
class PartDrag {
 public:
  bool IsDraggingPart() const { return isDraggingPart; }

  /// Takes the selection along when the press is on one of its parts and dragging is allowed.
  void Begin(Vec2 pressPixel);
  /// Keeps each part where it was by as much as the pointer has gone from the press.
  void Follow(Vec3 pointer);
  /// Snaps the parts when a marker is in range.
  void Finish();
  /// Hides the markers; the parts stay where they are.
  void Cancel();

  /// Moves a part that has a parent other than a group under the part container.
  static void ChangePartParentToPartContainerHolder(Object* object);
  static bool CanPartBeMoved(const SelectableUnit* unit);
  static void SetIsDraggingFalseForAllObjects();

 private:
  struct SelectedObject {
    Ref<SelectableUnit> unit;
    Vec3 startPosition;
    bool follows = false;  ///< Moved with the pointer at the last frame.
  };

  bool IsSurveyCurrent() const;
  /// A survey of the parts as they stand, with those moved at the last frame following the pointer.
  AttachPointSurvey Survey() const;
  void SetDragging(bool value);

  std::vector<SelectedObject> selectedObjects;
  Vec2 pressPixel{0};
  /// The world point of the press, taken when the drag first moves: a double click may glide the
  /// camera while the button is still down.
  std::optional<Vec3> pressPoint;
  std::uint64_t selectionRevision = 0;
  /// How far the parts have moved from where they were pressed.
  Vec3 shift{0};
  /// Kept from frame to frame, so that each measures only what can have changed.
  std::optional<AttachPointSurvey> survey;
  bool isDraggingPart = false;
  bool areAttachPointsInRange = false;
};

}  // namespace kastrell
