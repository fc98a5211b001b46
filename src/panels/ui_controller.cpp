#include "panels/ui_controller.h"

#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/popup.h"
#include "model/part_functions.h"
#include "model/selection_manager.h"

namespace kastrell {
namespace {

bool IsKeyboardTaken() {
  // IsUIopen also covers a picker that is still fading out, so two never exist at once.
  return InputField::IsAnyFocused() || Popup::IsAnyOpen() || PartFunctions::Instance().IsUIopen();
}

void Press(const Button& button) { button.OnClick.Raise(); }
void Press(Toggle& toggle) { toggle.SetIsOn(!toggle.IsOn()); }

}  // namespace

template <class T>
void UIController::Bind(std::string_view actionName, const Ref<T>& control, Needs needs) {
  InputActionMap* map = buildSceneControls->FindActionMap(Actions::map);
  InputAction* action = map ? map->FindAction(actionName) : nullptr;
  if (!action) return;
  actions.emplace_back(action);
  action->OnPerformed.Subscribe(*this, [control, needs] {
    if (IsKeyboardTaken()) return;
    if (needs == Needs::Nothing || SelectionManager::Instance().IsAnyUnitSelected())
      Press(*control);
  });
}

void UIController::OnWake() {
  if (!buildSceneControls) {
    Log::Error("buildSceneControls is not assigned in the inspector.");
    return;
  }
  Bind(Actions::scaleRotateTool, scaleRotateToolButton, Needs::Nothing);
  Bind(Actions::selectTool, selectToolButton, Needs::Nothing);
  Bind(Actions::panZoomTool, panZoomToolButton, Needs::Nothing);
  Bind(Actions::addPart, addPartButton, Needs::Nothing);
  Bind(Actions::deleteSelected, deleteSelectedButton, Needs::Selection);
  Bind(Actions::duplicateSelected, duplicateSelectedButton, Needs::Selection);
  Bind(Actions::styleSelected, styleSelectedButton, Needs::Selection);
  Bind(Actions::colorSelected, colorSelectedButton, Needs::Selection);
  Bind(Actions::flipSelected, flipSelectedToggle, Needs::Selection);
  Bind(Actions::groupSelected, groupSelectedToggle, Needs::Selection);
  Bind(Actions::lockSelected, lockSelectedToggle, Needs::Selection);
  Bind(Actions::xraySelected, xraySelectedToggle, Needs::Selection);
}

void UIController::OnEnable() {
  for (const auto& action : actions) action->Enable();
}

void UIController::OnDisable() {
  for (const auto& action : actions) action->Disable();
}

}  // namespace kastrell
