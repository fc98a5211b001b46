#include "scenes/editor/shortcuts.h"

#include "panels/part_properties.h"
#include "panels/ui_controller.h"

namespace kastrell {
namespace {

constexpr std::pair<const char*, Key> keys[] = {
    {"ScaleRotateTool", Key::T}, {"SelectTool", Key::V},          {"PanZoomTool", Key::H},
    {"AddPart", Key::A},         {"DeleteSelected", Key::Delete}, {"DuplicateSelected", Key::D},
    {"StyleSelected", Key::S},   {"ColorSelected", Key::C},       {"FlipSelected", Key::F},
    {"GroupSelected", Key::G},   {"LockSelected", Key::L},        {"XRaySelected", Key::X},
};

std::shared_ptr<InputActionAsset> BuildSceneControls() {
  auto controls = std::make_shared<InputActionAsset>();
  InputActionMap& map = controls->AddMap("UIActions");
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
