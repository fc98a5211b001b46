#pragma once

#include <vector>

#include "engine/ui/ui_layout.h"

namespace kastrell {

class Canvas;

/// Sizes and places the elements of a canvas: widths first, then the heights that follow from
/// them. It does not look inside elements that are clipped away.
class LayoutPass {
 public:
  /// `wanted` is laid out even if it is clipped away.
  static void Run(const Canvas& canvas, const Object* wanted = nullptr);

 private:
  /// The room of one child of a UiLayout, measured right and down from the parent's upper left.
  struct Slot {
    UiRect* rect;
    Vec2 size{0};
    Vec2 offset{0};
  };
  using Slots = std::vector<Slot>;

  explicit LayoutPass(const Object* wanted) : wanted(wanted) {}

  static Slots SlotsOf(const UiRect& parent);
  static float Width(const UiRect& rect);
  static float Height(const UiRect& rect, float width);
  static float ContentWidth(const UiRect& rect);
  static float ContentHeight(const UiRect& rect, float width);
  static Vec2 AnchoredSize(const UiRect& rect, Vec2 parentSize);

  // These fill in the slots and return the height they need. `room.y` may be unlimited.
  static float Arrange(const Arrangement& arrangement, Slots& slots, Vec2 room);
  static float Arrange(const Row& row, Slots& slots, Vec2 room);
  static float Arrange(const Column& column, Slots& slots, Vec2 room);
  static float Arrange(const Grid& grid, Slots& slots, Vec2 room);
  static float Distribute(Slots& slots, int axis, float room, float gap, Align justify);

  void PlaceChildren(UiRect& parent, const Rect* clip) const;
  void Place(UiRect& rect, const UiRect& parent, Vec2 size, const Rect* clip) const;

  const Object* wanted;
};

}  // namespace kastrell
