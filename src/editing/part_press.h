#pragma once

#include "editing/part_drag.h"
#include "editing/press_start.h"
#include "engine/input/press_gesture.h"

namespace kastrell {

class Canvas;

/// A press on a part in the select tool. It selects the part, drags the selection once the
/// pointer leaves the drag threshold, and is a click when it never does: a click chooses the
/// selection and works a bolt, a dust cover or a folding grip.
class PartPress final : public PressGesture {
 public:
  explicit PartPress(const bool& isToolOn) : isToolOn(isToolOn) {}

  Ref<Canvas> canvas;       ///< Its scale sets the threshold's.
  float dragThreshold = 4;  ///< Canvas units.

  bool IsDraggingPart() const { return drag.IsDraggingPart(); }

  bool Claim() override;
  bool Move() override;
  void Finish() override;
  void Cancel() override;

 private:
  bool HasLeftThreshold() const;
  void Click() const;

  const bool& isToolOn;
  PartDrag drag;
  PressStart start;
  Ref<Object> pressed;
  Vec2 pressPixel{0};
  bool isDrag = false;
};

}  // namespace kastrell
