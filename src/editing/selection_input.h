#pragma once

#include "editing/box_selection.h"
#include "engine/input/press_gesture.h"

namespace kastrell {

/// A press on the empty canvas in the select tool: held, it draws the rubber band and selects
/// what the band holds when let go; a click empties the selection.
class SelectionInput final : public PressGesture {
 public:
  explicit SelectionInput(const bool& isToolOn) : isToolOn(isToolOn) {}

  BoxSelection box;
  float dragDelay = 0.16f;  ///< Seconds. A shorter press is a click, a longer one may be a band.

  bool Claim() override;
  bool Move() override;
  void Finish() override;
  void Cancel() override { box.ResetSelectionBox(); }

 private:
  double Elapsed() const;

  const bool& isToolOn;
  double mouseDownTime = 0;
};

}  // namespace kastrell
