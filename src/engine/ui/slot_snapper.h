#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/ui_rect.h"

namespace kastrell {

/// Keeps a dragged element's y on whole multiples of an interval, after each frame's updates. One
/// that a UiLayout places is only watched.
class SlotSnapper final : public Component {
 public:
  float verticalInterval = 0;  ///< Canvas units. 0 switches snapping off.
  Event<> OnSlotChanged;

  /// Snaps at once.
  void Snap();

 private:
  void AfterUpdate() override { Snap(); }

  std::optional<float> slot;
};

}  // namespace kastrell
