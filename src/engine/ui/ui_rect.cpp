/*
 * Converts between canvas units, in which a position is stored, and pixels, which come from the
 * parent's last layout. Writing a position changes only the fields; the element's own screen
 * rectangle follows with the next layout.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_pass.h"

namespace kastrell {

UiRect& UiRect::Place(const Anchor& newAnchor, Vec2 newPosition) {
  anchor = newAnchor;
  position = newPosition;
  return *this;
}

UiRect& UiRect::SetSize(Vec2 newSize) {
  size = newSize;
  return *this;
}

UiRect& UiRect::SetGrow(float share) {
  grow = share;
  return *this;
}

Vec2 UiRect::ScreenPosition() const {
  const UiRect* parent = ParentRect();
  return parent ? ScreenAnchor(*parent) + position * parent->pixelsPerUnit : position;
}

void UiRect::SetScreenPosition(Vec2 pixels) {
  UiRect* parent = ParentRect();
  // A parent that was never laid out has no pixels to measure from yet.
  if (parent && parent->screenRect == Rect{} && !parent->isInView) parent->ForceLayout();
  // In a parent 400 pixels wide starting at 100, an anchor at 0.5 lies at 300. At 2 pixels per
  // unit, pixel 340 becomes position 20.
  const Vec2 units = parent ? (pixels - ScreenAnchor(*parent)) / parent->pixelsPerUnit : pixels;
  if (IsFinite(units)) position = units;
}

void UiRect::SetScreenRect(const Rect& pixels) {
  // Must come first, since SetScreenPosition measures from the anchor. With the pivot in the lower
  // left corner, the position is that corner.
  anchor = Anchor::BottomLeft;
  SetScreenPosition(pixels.min);
  const UiRect* parent = ParentRect();
  size = pixels.Size() / (parent ? parent->pixelsPerUnit : 1);
}

void UiRect::ForceLayout() {
  if (const Canvas* canvas = Owner().GetInParents<Canvas>()) LayoutPass::Run(*canvas, &Owner());
}

UiRect* UiRect::ParentRect() const {
  return Owner().Parent() ? Owner().Parent()->Get<UiRect>() : nullptr;
}

Vec2 UiRect::ScreenAnchor(const UiRect& parent) const {
  // Where the anchor spans, the pivot picks the point within the span: the centre for Fill.
  return parent.screenRect.min +
         glm::mix(anchor.min, anchor.max, anchor.pivot) * parent.screenRect.Size();
}

Object& AddElement(Object& parent, std::string name, const Anchor& anchor, Vec2 size) {
  Object& element = parent.AddChild(std::move(name));
  element.Add<UiRect>().Place(anchor).SetSize(size);
  return element;
}

}  // namespace kastrell
