/*
 * Turns key presses into presses of on-screen controls. ControlsFor makes an asset with one action
 * per shortcut, and on waking Bind finds each action again by its name and subscribes to it. The
 * asset and `shortcuts` must therefore agree on names: a shortcut without a matching action is
 * passed over. The actions found are switched on and off together with the component.
 */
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

}  // namespace

std::shared_ptr<InputActionAsset> UIController::ControlsFor(
    const std::vector<Shortcut>& shortcuts) {
  auto controls = std::make_shared<InputActionAsset>();
  InputActionMap& map = controls->AddMap(actionMap);
  for (const Shortcut& shortcut : shortcuts) map.AddAction(shortcut.action, {{shortcut.key}});
  return controls;
}

void UIController::Bind(const Shortcut& shortcut) {
  InputActionMap* map = buildSceneControls->FindActionMap(actionMap);
  InputAction* action = map ? map->FindAction(shortcut.action) : nullptr;
  if (!action) return;
  actions.emplace_back(action);
  // Control and need are copied into the handler, while open dialogs and the selection are checked
  // at each key press. A shortcut that needs a selection thus does nothing until a unit is
  // selected.
  action->OnPerformed.Subscribe(*this, [control = shortcut.control, needs = shortcut.needs] {
    if (IsKeyboardTaken()) return;
    if (needs == Needs::Nothing || SelectionManager::Instance().IsAnyUnitSelected())
      std::visit([](const auto& pressed) { pressed->Press(); }, control);
  });
}

void UIController::OnWake() {
  if (!buildSceneControls) {
    Log::Error("buildSceneControls is not assigned in the inspector.");
    return;
  }
  for (const Shortcut& shortcut : shortcuts) Bind(shortcut);
}

void UIController::OnEnable() {
  for (const auto& action : actions) action->Enable();
}

void UIController::OnDisable() {
  for (const auto& action : actions) action->Disable();
}

}  // namespace kastrell
