#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/rect.h"
#include "engine/input/collider_pointer.h"
#include "model/i_transform_handles.h"

namespace kastrell {

class BoxCollider;
class Interactor;
class SelectableUnit;

/// On every unit while the transform tool is on. It shows the unit's box while the unit is hovered
/// or selected, and moves the selection when the handle gesture drags the unit.
class TransformInteractor final : public Component,
                                  public ITransformHandles,
                                  public ColliderPointerHandler {
 public:
  /// For every change that the box makes to the selected unit.
  Event<> OnSelectedTransformModified;

  bool IsSelected() const { return selected; }
  /// Null while there is no box.
  Interactor* GetInteractor() const { return interactor.Get(); }

  void Select() override;
  /// Leaves the SelectionManager alone.
  void SelectWithoutNotify();
  /// Marks a unit that the SelectionManager has taken, beside the others it holds.
  void SelectAlongside();
  /// Destroys the box. The SelectionManager keeps its selection.
  void UnSelect() override;
  void UnSelectWithoutNotify() { UnSelect(); }
  /// Gives a unit that is not selected a new box.
  void RecreateSelectionBox() override;
  /// Fits the existing box to the unit again.
  void ResetBoundingRectangle();
  /// Removes the box of a unit that is not selected, unless the pointer is on an edge or corner.
  void EndHover();
  void ChangeSizeOnZoom() const;

  void Press();
  void Drag();
  void Release();
  void Cancel() { isPressed = false; }

 private:
  void OnStart() override;
  void OnDestroy() override;
  void AfterUpdate() override;

  void OnPointerOver() override;
  void OnPointerExit() override;

  void EnsureSelected();
  void DestroyBox();
  void Restyle() const;

  Ref<Interactor> interactor;
  Ref<SelectableUnit> selectableUnit;
  Ref<BoxCollider> addedCollider;
  bool selected = false;
  Vec2 lastMousePosition{0};
  bool isPressed = false;  ///< From a press to its release.
  Rect fittedTo;           ///< The collider's own bounds that the box was fitted to.
};

}  // namespace kastrell
