#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace kastrell {

/// A window onto content taller than itself, moved by wheel, bar or dragging. Without a height of
/// its own it is as tall as its content, up to its rectangle's limits.
class ScrollView final : public Component, public PointerHandler {
 public:
  /// A child that hangs on the top edge. Its position's y is how far the view has scrolled.
  Ref<UiRect> content;
  Ref<UiRect> thumb;  ///< A child on the right edge; hidden while everything fits.

  /// Canvas units from the top.
  float Offset() const { return content->position.y; }
  /// Brought within range by the next layout.
  void SetOffset(float offset);
  float MaxOffset() const;
  /// Scrolls as little as shows the whole of a descendant of the content.
  void Reveal(UiRect& element);
  /// For a drag of the thumb, in pixels.
  void DragThumb(const PointerEvent& event);

 private:
  friend class LayoutPass;

  void Update() override;
  bool TakesPress() const override { return false; }
  bool TakesDrag() const override { return MaxOffset() > 0; }
  bool TakesWheel() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  /// Brings the offset and the thumb in line with the sizes just laid out.
  void Settle();

  float speed = 0;  ///< Units a second.
  bool isCoasting = false;
};

}  // namespace kastrell
