#pragma once

#include "drawing/shape_entries.h"
#include "engine/core/world.h"
#include "model/layer_manager.h"
#include "model/tags.h"
#include "support/editor_fixture.h"

namespace kastrell {

/// The editor, with strokes made through the drawing toolbar.
class DrawingFixture : public EditorFixture {
 protected:
  void Choose(ShapeKind kind) {
    Click("Drawing Tool");
    Step(2);
    Click("Dropdown List/" + ShapeEntry(kind).partName);
  }

  /// Chooses the tool and presses Draw.
  void Start(ShapeKind kind) {
    Choose(kind);
    Click("Draw");
  }

  /// Draws one shape from a press at `from` to a release at `to`, in world units, and stops.
  SelectableUnit& Draw(ShapeKind kind, Vec2 from, Vec2 to) {
    Start(kind);
    Drag(ToScreen(from), ToScreen(to));
    Click("Draw");
    return Newest();
  }

  SelectableUnit& Tap(ShapeKind kind, Vec2 at) {
    Start(kind);
    Click(ToScreen(at));
    Click("Draw");
    return Newest();
  }

  static size_t RowCount() { return LayerManager::Instance().LayerObjects().size(); }
  /// The shapes handed over, and the tool object that waits, if any.
  static int ShapeCount() { return World::CountWithTag(Tags::part); }
};

}  // namespace kastrell
