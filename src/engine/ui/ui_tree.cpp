/*
 * Walks the elements recursively, to paint them and to find those under a point. Both walks rely
 * on the last layout and skip an element with its whole subtree when it is inactive, has no
 * rectangle or is out of view. Parents come before children, so children lie on top.
 */
#include "engine/ui/ui_tree.h"

#include <algorithm>

#include "engine/gfx/painter.h"
#include "engine/ui/graphic.h"

namespace kastrell {

void UiTree::Draw(const Object& element, Painter& painter) {
  constexpr float dimmedOpacity = 0.38f;
  const UiRect* rect = RectInView(element);
  // Concerns drawing only: an element with opacity 0 can still be hit unless its `takesHits` is
  // off.
  if (!rect || rect->opacity <= 0) return;

  painter.PushOpacity(rect->opacity * (rect->isDimmed ? dimmedOpacity : 1));
  for (Graphic* graphic : rect->graphics) {
    graphic->Draw(painter, rect->screenRect, rect->pixelsPerUnit);
  }
  // Pushed after the element's own graphics, so the clip cuts only the children.
  if (rect->clipsChildren) painter.PushClip(rect->screenRect);
  DrawChildren(element, painter);
  if (rect->clipsChildren) painter.PopClip();
  painter.PopOpacity();
}

void UiTree::DrawChildren(const Object& parent, Painter& painter) {
  std::vector<const Object*> held;
  for (const Object* child : parent.Children()) {
    const UiRect* rect = RectInView(*child);
    if (rect) rect->isHeld ? held.push_back(child) : Draw(*child, painter);
  }
  for (const Object* child : held) Draw(*child, painter);
}

void UiTree::CollectHits(Object& element, Vec2 position, std::vector<Object*>& hits) {
  const UiRect* rect = RectInView(element);
  if (!rect || !rect->takesHits) return;

  const bool isInside = rect->screenRect.Contains(position);
  // A container without a graphic that takes hits lets the pointer through, though its children
  // are still tried.
  if (isInside && std::ranges::any_of(rect->graphics, &Graphic::takesHits))
    hits.push_back(&element);
  // Without clipping, children may stick out of their parent and be hit there.
  if (!isInside && rect->clipsChildren) return;
  for (Object* child : element.Children()) CollectHits(*child, position, hits);
}

const UiRect* UiTree::RectInView(const Object& element) {
  const UiRect* rect = element.IsActive() ? element.Get<UiRect>() : nullptr;
  return rect && rect->isInView ? rect : nullptr;
}

}  // namespace kastrell
