#include "scenes/editor/shortcuts.h"

#include "panels/part_properties.h"
#include "panels/ui_controller.h"

namespace kastrell {
namespace {

using Actions = UIController::Actions;

constexpr std::pair<const char*, Key> keys[] = {
    {Actions::scaleRotateTool, Key::T},     {Actions::selectTool, Key::V},
    {Actions::panZoomTool, Key::H},         {Actions::addPart, Key::A},
    {Actions::deleteSelected, Key::Delete}, {Actions::duplicateSelected, Key::D},
    {Actions::styleSelected, Key::S},       {Actions::colorSelected, Key::C},
    {Actions::flipSelected, Key::F},        {Actions::groupSelected, Key::G},
    {Actions::lockSelected, Key::L},        {Actions::xraySelected, Key::X},
};

std::shared_ptr<InputActionAsset> BuildSceneControls() {
  auto controls = std::make_shared<InputActionAsset>();
  InputActionMap& map = controls->AddMap(Actions::map);
  for (const auto& [name, key] : keys) map.AddAction(name, {{key}});
  return controls;
}

}  // namespace

void AddShortcuts(EditorLayout& layout) {
  // On the hud, so that no key acts while it is hidden for a screenshot.
  auto& shortcuts = layout.hud->Add<UIController>();
  shortcuts.buildSceneControls = BuildSceneControls();
  shortcuts.scaleRotateToolButton = layout.scaleRotateToolButton;
  shortcuts.selectToolButton = layout.selectToolButton;
  shortcuts.panZoomToolButton = layout.panZoomButton;
  shortcuts.addPartButton = layout.addPartButton;

  const PartProperties& properties = *layout.properties;
  shortcuts.deleteSelectedButton = properties.deleteButton;
  shortcuts.duplicateSelectedButton = properties.duplicateButton;
  shortcuts.styleSelectedButton = properties.stylePartButton;
  shortcuts.colorSelectedButton = properties.colorTint;
  shortcuts.flipSelectedToggle = properties.flipXCheckbox;
  shortcuts.groupSelectedToggle = properties.groupCheckbox;
  shortcuts.lockSelectedToggle = properties.lockedToggle;
  shortcuts.xraySelectedToggle = properties.xRayCheckbox;
}

}  // namespace kastrell
