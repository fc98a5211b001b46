#pragma once

#include "drawing/shape_entries.h"
#include "support/editor_fixture.h"

namespace kastrell {

/// Draws a straight line with the drawing toolbar, as the user does, and stops drawing.
inline SelectableUnit& DrawLine(EditorFixture& editor, Vec2 from, Vec2 to) {
  editor.Click("Drawing Tool");
  editor.Step(2);
  editor.Click("Dropdown List/" + ShapeEntry(ShapeKind::Line).partName);
  editor.Click("Draw");
  editor.Drag(EditorFixture::ToScreen(from), EditorFixture::ToScreen(to));
  editor.Click("Draw");
  return EditorFixture::Newest();
}

}  // namespace kastrell
