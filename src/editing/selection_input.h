#pragma once

#include "editing/box_selection.h"

namespace kastrell {

/// Turns the primary button into selections: by a press, by a click or with the rubber band.
class SelectionInput {
 public:
  BoxSelection box;
  float dragDelay = 0.16f;  ///< Seconds. A shorter press is a click, a longer one may be a band.

  void Update(bool isDraggingPart);

 private:
  void Press();
  void Hold(bool isDraggingPart);
  void Release();
  void ReleaseOver(const Object& object, bool isClick) const;
  double Elapsed() const;

  double mouseDownTime = 0;
};

}  // namespace kastrell
