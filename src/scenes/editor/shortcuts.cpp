/*
 * Builds one table that ties each key to an existing control and hands it to a UIController on the
 * hud. Rows marked Selection are the ones that act on selected parts; the tool and add rows carry
 * no such need. The properties panel is dereferenced at once, so it must be set in the layout
 * before the call.
 */
#include "scenes/editor/shortcuts.h"

#include "panels/part_properties.h"
#include "panels/ui_controller.h"

namespace kastrell {

void AddShortcuts(EditorLayout& layout) {
  using enum UIController::Needs;
  const PartProperties& properties = *layout.properties;
  std::vector<UIController::Shortcut> shortcuts = {
      {"ScaleRotateTool", Key::T, layout.scaleRotateToolButton},
      {"SelectTool", Key::V, layout.selectToolButton},
      {"PanZoomTool", Key::H, layout.panZoomButton},
      {"AddPart", Key::A, layout.addPartButton},
      {"DeleteSelected", Key::Delete, properties.deleteButton, Selection},
      {"DuplicateSelected", Key::D, properties.duplicateButton, Selection},
      {"StyleSelected", Key::S, properties.stylePartButton, Selection},
      {"ColorSelected", Key::C, properties.colorTint, Selection},
      {"FlipSelected", Key::F, properties.flipXCheckbox, Selection},
      {"GroupSelected", Key::G, properties.groupCheckbox, Selection},
      {"LockSelected", Key::L, properties.lockedToggle, Selection},
      {"XRaySelected", Key::X, properties.xRayCheckbox, Selection},
  };
  // On the hud, so that no key acts while it is hidden for a screenshot.
  auto& controller = layout.hud->Add<UIController>();
  // Reads the table before the next line moves it away; swapped, it would see a moved-from vector.
  controller.buildSceneControls = UIController::ControlsFor(shortcuts);
  controller.shortcuts = std::move(shortcuts);
}

}  // namespace kastrell
