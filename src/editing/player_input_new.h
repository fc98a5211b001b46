#pragma once

#include "editing/camera_gestures.h"
#include "editing/handles/handle_gesture.h"
#include "editing/part_press.h"
#include "editing/selection_frames.h"
#include "editing/selection_input.h"
#include "engine/core/component.h"

namespace kastrell {

/// The editor's canvas input. Each press of the left button goes to one gesture through the
/// PressOwner, which it updates once a frame; the wheel, the middle button and a pinch move the
/// camera besides.
class PlayerInputNew final : public Component {
 public:
  bool IsSelectToolEnabled = true;
  bool IsPanZoomToolEnabled = false;  ///< Lets one finger pan.
  bool useMouse = true;
  bool useBounds = false;
  Rect bounds{Vec2(-150), Vec2(150)};  ///< What the camera may show, in world units.

  SelectionInput selection{IsSelectToolEnabled};
  PartPress parts{IsSelectToolEnabled};
  HandleGesture handles;
  CameraGestures gestures{IsPanZoomToolEnabled};
  Ref<SelectionFrames> selectionFrames;

  void ResetSelectionBox() { selection.box.ResetSelectionBox(); }
  void CameraInBounds() const;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;
  void AfterUpdate() override;

  void UpdateGestures();

  bool canUseMouse = false;
};

}  // namespace kastrell
