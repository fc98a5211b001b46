/*
 * Assembles the build editor. BuildEditorScene passes one EditorLayout through a chain of
 * functions; each takes what it needs from it, and most leave there what they made. The order of
 * the calls is therefore part of the code: the world and the hud come first, then the input and
 * the tools, then the panels, and at the end the steps that connect them.
 */
#include "scenes/editor/editor_scene.h"

#include "engine/gfx/camera.h"
#include "model/deployment.h"
#include "model/tags.h"
#include "scenes/editor/build_storage.h"
#include "scenes/editor/canvas_input.h"
#include "scenes/editor/drawing_toolbar.h"
#include "scenes/editor/editor_layout.h"
#include "scenes/editor/editor_shell.h"
#include "scenes/editor/editor_tools.h"
#include "scenes/editor/layers_window.h"
#include "scenes/editor/part_picker.h"
#include "scenes/editor/properties_panels.h"
#include "scenes/editor/selection_frame.h"
#include "scenes/editor/settings_panel.h"
#include "scenes/editor/shortcuts.h"
#include "scenes/scene_frame.h"
#include "scenes/widgets/widgets.h"

namespace kastrell {

namespace {

void AddWorld(EditorLayout& layout) {
  Object& view = Object::Create("Main Camera");
  view.transform.SetPosition({0, 0, -10});
  layout.camera = view.Add<Camera>();
  layout.camera->orthographicSize = 20;

  Object::Create("PartContainer").SetTag(Tags::partContainer);
}

void AddHud(EditorLayout& layout) {
  layout.canvas = ScreenCanvas("Canvas", layout.isTouch);
  layout.hud = AddElement(*layout.canvas, "Hud", Anchor::Fill);

  Object& header = AddElement(*layout.hud, "Header", Anchor::TopEdge, {0, metrics::headerHeight});
  Background(header, Role::Header);
  const Row row{.gap = metrics::gap, .padding = {metrics::margin, 0}};
  layout.headerLeft = Box(header, "HeaderLeft", Anchor::Left, row);
  layout.headerCenter = Box(header, "HeaderCenter", Anchor::Center, row);
  layout.headerRight = Box(header, "HeaderRight", Anchor::Right, row);

  // The workspace loses the header's height and then moves down by half of it, so that the whole
  // gap is at the top. With a header of 60, a centred workspace would leave 30 above and 30 below;
  // moving it down by 30 leaves 60 and 0.
  layout.workspace =
      AddElement(*layout.hud, "Workspace", Anchor::Fill, {0, -metrics::headerHeight});
  RectOf(*layout.workspace).position.y = -metrics::headerHeight / 2;
}

}  // namespace

void BuildEditorScene() {
  // The layout lives until this function returns. A callback that runs later must copy the Refs it
  // needs and not hold the layout itself.
  EditorLayout layout{.isTouch = Deployment::Instance().IsTouchPlatform()};
  AddErrorWindow();
  AddWorld(layout);
  AddHud(layout);
  AddShell(layout);
  AddCanvasInput(layout);
  // Makes the tool buttons that the drawing toolbar, the part picker and the tool switch read from
  // the layout.
  AddToolRail(layout);
  AddUndoRedo(layout);
  AddPanAndZoomPanel(layout);

  // Panels.
  AddPropertiesPanels(layout);
  AddSelectionFrame(layout);
  AddDrawingToolbar(layout);
  layout.layersBox = AddLayersWindow(*layout.hud, layout.isTouch);
  AddPartPicker(layout);  // After the panels that a placed preset is kept clear of.
  AddScreenshotButton(layout);
  AddSettingsButton(*layout.headerRight);
  AddSaveButton(layout);

  // These connect what the panels above have made.
  AddToolSwitch(layout);
  AddShortcuts(layout);
  AddBuildStorage();
}

}  // namespace kastrell
