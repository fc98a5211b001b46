#pragma once

#include <memory>
#include <vector>

#include "editing/handles/corner.h"
#include "editing/handles/line.h"
#include "engine/core/template.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/window_event.h"
#include "model/selection_manager.h"

namespace kastrell {

class Camera;
class Canvas;
class Interactor;
class TransformInteractor;

/// One to a scene: the settings of all boxes, which of them are selected, and the mouse cursor.
class TransformInteractorController final : public Component {
 public:
  enum class MouseCursor : std::uint8_t { Default, Move, Resize, Rotate };
  using CursorImage = std::shared_ptr<Texture>;

  static inline Ref<TransformInteractorController> instance;

  bool IsEnabled = false;  ///< The transform tool is on.

  Template boundingRectangleTemplate;
  SortingLayer cornerSortingLayer = SortingLayer::Default;
  SortingLayer lineSortingLayer = SortingLayer::Default;
  SortingLayer rotationGizmoSortinglayer = SortingLayer::Default;
  Sprite cornerSprite;
  Sprite rotationSprite;
  Color cornerColor = Color::white;
  Color lineColor = Color::white;
  Color rotationColor = Color::white;
  /// Every handle of a box that is only hovered, so it is not taken for the selection.
  Color hoverColor = Color::white;

  bool allowMultiSelection = false;
  std::vector<Key> multiSelectionKeys;
  bool unselectWhenClickingOutside = false;
  bool allowRotation = false;
  bool alwaysPreserveAspectRatio = false;
  bool preserveAspectRatioOnKeyHold = false;
  std::vector<Key> aspectRatioKeys;

  bool changeCursor = false;
  CursorImage defaultCursor;  ///< The system's arrow when missing.
  CursorImage moveCursor;
  CursorImage resizeTopBottomCursor;
  CursorImage resizeTopLeftBottomRightCursor;
  CursorImage resizeLeftRightCursor;
  CursorImage resizeBottomLeftTopRightCursor;
  CursorImage rotateCursor;

  bool adjustSizeToZoom = false;
  Ref<Camera> mainCamera;
  Ref<Canvas> canvas;  ///< When set, the handles grow with the interface on a dense screen.
  // In half pixels.
  float defaultCornerWidth = 0;
  float defaultCornerHeight = 0;
  float defaultLineWidth = 0;
  float lineGripWidth = 0;
  float defaultRotationWidth = 0;
  float defaultRotationHeight = 0;
  float defaultRotationLineLength = 0;  ///< In hundreds of them.

  std::vector<Ref<TransformInteractor>> selectedElements;  ///< In the order they were selected.

  /// A press in the tool on neither a box nor a part.
  void PressOutside() const;
  void UnSelectEverything() const;
  /// Every element whose unit the selection service no longer holds.
  void UnSelectUnheld() const;
  bool IsMultiSelecting() const;
  void MoveSelectedObjects(Vec2 translation) const;
  /// While the aspect ratio is locked, moves the pointer's world point to where it keeps the ratio.
  void AdaptNewMousePosition(Vec2& position, const Interactor& interactor,
                             Corner::Position corner) const;

  /// The resize cursor that lies along `side` (see SpriteBounds) of a box turned by `degrees`.
  const CursorImage& ResizeCursor(Vec2 side, float degrees) const;
  void SetCornerMouseCursor(Corner::Position corner, float degrees);
  void SetLineMouseCursor(Line::Position line, float degrees);
  void SetRotatorMouseCursor() { SetCursor(MouseCursor::Rotate, rotateCursor); }
  void SetMoveMouseCursor() { SetCursor(MouseCursor::Move, moveCursor); }
  void SetDefaultMouseCursor() { SetCursor(MouseCursor::Default, defaultCursor); }

 private:
  void OnWake() override { instance = this; }
  void OnStart() override;
  void OnDisable() override { SetDefaultMouseCursor(); }

  void SetCursor(MouseCursor kind, const CursorImage& image);
  void OnUnitSelected(const SelectionManager::OnPartSelectedEventArgs& args) const;
  void OnUnitDeselected(const SelectionManager::OnPartDeselectedEventArgs& args) const;

  MouseCursor mouseCursor = MouseCursor::Default;
};

}  // namespace kastrell
