/*
 * Adds an outlined, unfilled frame as the hud's first child, closed to hits, and leaves the rest
 * to its SelectionIndicator.
 */
#include "scenes/editor/selection_frame.h"

#include "panels/selection_indicator.h"
#include "scenes/widgets/widgets.h"

namespace kastrell {

void AddSelectionFrame(EditorLayout& layout) {
  Object& frame = AddElement(*layout.hud, "Selection Frame", Anchor::BottomLeft);
  frame.SetSiblingIndex(0);
  RectOf(frame).takesHits = false;
  Outline(Background(AddElement(frame, "Border", Anchor::Fill), Role::Clear), Role::Accent, 2);
  frame.Add<SelectionIndicator>();
}

}  // namespace kastrell
