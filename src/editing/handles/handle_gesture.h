#pragma once

#include "editing/press_start.h"
#include "engine/input/press_gesture.h"

namespace kastrell {

class BoxHandle;
class TransformInteractor;

/// A press in the transform tool. On a corner, an edge or the rotate handle it reshapes that box's
/// part, on a part with a box it moves the selection, and elsewhere it may empty the selection.
class HandleGesture final : public PressGesture {
 public:
  bool Claim() override;
  bool Move() override;
  void Finish() override;
  void Cancel() override;

 private:
  PressStart start;
  Ref<BoxHandle> handle;
  Ref<TransformInteractor> element;
};

}  // namespace kastrell
