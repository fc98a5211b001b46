#pragma once

#include "engine/core/rect.h"
#include "model/selectable_unit.h"

namespace kastrell {

class Camera;
class Canvas;
class LineRenderer;
class UiRect;

/// The rubber band, and what it will select and deselect when it is let go. Its bounds are in
/// canvas units.
class BoxSelection {
 public:
  Ref<Camera> mainCamera;
  Ref<Canvas> canvas;
  Ref<UiRect> selectionBox;  ///< Hangs by its centre on the canvas's lower left corner.

  /// Shows the band, still without a size, at the pointer.
  void Begin();
  bool IsShown() const;
  /// Stretches the band from where it began to the pointer.
  void ResizeSelectionBox();
  /// A band that holds nothing unselected changes nothing.
  void Apply() const;
  /// Hides the band and forgets what it held.
  void ResetSelectionBox();

  /// A group counts as a whole: one member inside brings in the rest.
  void SelectItemsInBox(const Rect& bounds);
  /// True when every point of the line is inside.
  bool SelectLineRendererInRect(const LineRenderer& line, const Rect& bounds) const;
  /// The border is outside.
  static bool UnitIsInSelectionBox(Vec2 position, const Rect& bounds);
  /// Whether a band of this size would lie within its parent.
  bool IsSelectionBoxWithinCanvas(Vec2 size) const;

 private:
  bool Holds(const Object& object, const Rect& bounds) const;
  Vec2 ToCanvas(Vec3 worldPoint) const;

  Vec2 startMousePosition{0};
  UnitList newlySelectedUnits;
  UnitList deselectedUnits;
};

}  // namespace kastrell
