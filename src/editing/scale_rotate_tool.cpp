/*
 * Moves the editor from one tool to another. Button clicks and Use end in the same three handlers,
 * and each asks SwitchTo to cancel the running press, take down the old tool and raise
 * OnToolChanged before it sets up its own tool. Listeners to OnToolChanged therefore run before
 * the new tool's panel and input flag are on. The flags live in the player input and the selection
 * manager, where the gestures read them.
 */
#include "editing/scale_rotate_tool.h"

#include "editing/handles/transform_interactor.h"
#include "editing/handles/transform_interactor_controller.h"
#include "editing/player_input_new.h"
#include "engine/input/press_owner.h"
#include "engine/ui/button.h"
#include "model/selection_manager.h"

namespace kastrell {

namespace {

void Show(const Ref<Object>& panel, bool isShown) {
  if (panel) panel->SetActive(isShown);
}

}  // namespace

void ScaleRotateTool::OnStart() {
  const auto connect = [this](const Ref<Button>& button, auto handler) {
    if (button) button->OnClick.Subscribe(*this, handler);
  };
  connect(selectToolButton, &ScaleRotateTool::OnSelectToolButtonClick);
  connect(scaleRotateToolButton, &ScaleRotateTool::OnScaleRotateButtonClick);
  connect(panZoomButton, &ScaleRotateTool::OnPanZoomButtonClick);

  // Select is the initial `activeTool`, so SwitchTo would refuse it as already on; the starting
  // flags are set directly instead.
  TogglePanAndZoomInput(false);
  // The selection's flags outlive the scene, and the last editor may have been left in another
  // tool.
  ToggleSelectParts(true);
}

void ScaleRotateTool::OnSelectToolButtonClick() {
  // Comes before the check, so the button drops a rubber band even when Select is already on.
  playerInput->ResetSelectionBox();
  if (!SwitchTo(Tool::Select)) return;
  Show(propertiesBtnPanel, true);
  ToggleSelectParts(true);
}

void ScaleRotateTool::OnScaleRotateButtonClick() {
  if (!SwitchTo(Tool::ScaleRotate)) return;
  TransformInteractorController::instance->IsEnabled = true;
  // GetOrAdd leaves a unit that has handles with the ones it has. A unit that becomes available
  // later gets none from this loop.
  for (const auto& unit : SelectionManager::Instance().AvailableUnits) {
    if (unit) unit->Owner().GetOrAdd<TransformInteractor>();
  }
  Show(scaleRotatePanel, true);
}

void ScaleRotateTool::OnPanZoomButtonClick() {
  if (!SwitchTo(Tool::PanZoom)) return;
  TogglePanAndZoomInput(true);
  Show(panAndZoomPanel, true);
}

void ScaleRotateTool::Use(Tool tool) {
  switch (tool) {
    case Tool::Select:
      return OnSelectToolButtonClick();
    case Tool::ScaleRotate:
      return OnScaleRotateButtonClick();
    case Tool::PanZoom:
      return OnPanZoomButtonClick();
  }
}

// The selection is emptied whether the tool goes on or off. SelectionInput reads the first flag
// when it claims a press and the second before it resizes the band.
void ScaleRotateTool::ToggleSelectParts(bool isOn) const {
  SelectionManager::Instance().DeselectAll();
  playerInput->IsSelectToolEnabled = isOn;
  SelectionManager::Instance().DoSelectionBox = isOn;
}

void ScaleRotateTool::TogglePanAndZoomInput(bool isOn) const {
  SelectionManager::Instance().DeselectAll();
  playerInput->IsPanZoomToolEnabled = isOn;
}

bool ScaleRotateTool::SwitchTo(Tool tool) {
  if (tool == activeTool) return false;
  // The press under way belongs to the tool being left.
  PressOwner::Instance().Cancel();
  // The new tool is stored before the old one is taken down, so ActiveTool() gives the new one in
  // the teardown and in OnToolChanged. Going from Select to PanZoom, the switch sees Select and
  // the event carries PanZoom.
  switch (std::exchange(activeTool, tool)) {
    case Tool::Select:
      OnSelectToolDisabled();
      break;
    case Tool::ScaleRotate:
      OnScaleRotateToolDisabled();
      break;
    case Tool::PanZoom:
      OnPanZoomToolDisabled();
      break;
  }
  OnToolChanged.Raise(tool);
  return true;
}

void ScaleRotateTool::OnSelectToolDisabled() const {
  // A shortcut can switch tools in the middle of a rubber band.
  playerInput->ResetSelectionBox();
  Show(propertiesBtnPanel, false);
  ToggleSelectParts(false);
}

void ScaleRotateTool::OnScaleRotateToolDisabled() const {
  Show(scaleRotatePanel, false);
  auto& controller = *TransformInteractorController::instance;
  controller.IsEnabled = false;
  controller.UnSelectEverything();
  for (const auto& unit : SelectionManager::Instance().AvailableUnits) {
    // Removed at once rather than at the end of the frame, so a quick return to this tool starts
    // with new handles.
    if (auto* handles = unit ? unit->Get<TransformInteractor>() : nullptr) handles->DestroyNow();
  }
}

void ScaleRotateTool::OnPanZoomToolDisabled() const {
  Show(panAndZoomPanel, false);
  TogglePanAndZoomInput(false);
}

}  // namespace kastrell
