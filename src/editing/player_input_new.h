#pragma once

#include "editing/camera_gestures.h"
#include "editing/part_drag.h"
#include "editing/selection_input.h"
#include "engine/core/component.h"

namespace kastrell {

/// The editor's canvas input. Every frame it runs selection, camera gestures and part dragging, in
/// that order, so that a part selected by a press is dragged by the same press.
class PlayerInputNew final : public Component {
 public:
  SelectionInput selection;
  CameraGestures gestures;

  bool IsSelectToolEnabled = true;
  bool IsPanZoomToolEnabled = false;  ///< Lets one finger pan.
  bool useMouse = true;
  bool useBounds = false;
  Rect bounds{Vec2(-150), Vec2(150)};  ///< What the camera may show, in world units.

  void ResetSelectionBox() { selection.box.ResetSelectionBox(); }
  void CameraInBounds() const;

 private:
  void OnStart() override;
  void Update() override;
  void AfterUpdate() override;

  void UpdateGestures();
  void UpdateDrag();

  PartDrag drag;
  bool canUseMouse = false;
};

}  // namespace kastrell
