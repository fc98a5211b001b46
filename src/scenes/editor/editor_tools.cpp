/*
 * Builds the tool rail, the undo and redo buttons and the pan and zoom panel, and connects the
 * rail to the tool switch. The first three can be added once the camera, the header and the
 * workspace exist. AddToolSwitch must wait until the canvas input, the rail and the tools' panels
 * have been made, since it copies their Refs out of the layout into the ScaleRotateTool.
 */
#include "scenes/editor/editor_tools.h"

#include "editing/pan_and_zoom_screen.h"
#include "editing/player_input_new.h"
#include "editing/scale_rotate_tool.h"
#include "editing/undo_redo.h"
#include "engine/gfx/camera.h"
#include "scenes/editor/editor_layout.h"
#include "scenes/widgets/widgets.h"

namespace kastrell {

void AddToolRail(EditorLayout& layout) {
  Object& rail =
      Panel(*layout.workspace, "ToolRail", Anchor::TopLeft, Column{.gap = 6, .padding = 6});
  layout.toolRail = rail;
  layout.addPartButton = IconButton(rail, Icon::AddCircle, "Add Part");
  Divider(rail);
  layout.selectToolButton = IconButton(rail, Icon::NearMe, "Select");
  layout.scaleRotateToolButton = IconButton(rail, Icon::CropRotate, "Transform");
  layout.panZoomButton = IconButton(rail, Icon::PanTool, "Pan");
}

void AddUndoRedo(EditorLayout& layout) {
  constexpr float side = 40;
  // The component shares the object that its two buttons are children of.
  auto& history = layout.headerCenter->Add<UndoRedo>();
  history.undoButton = SmallButton(*layout.headerCenter, Icon::Undo, "Undo", side);
  history.redoButton = SmallButton(*layout.headerCenter, Icon::Redo, "Redo", side);
}

void AddPanAndZoomPanel(EditorLayout& layout) {
  Object& panel =
      Panel(*layout.workspace, "PanAndZoomPanel", Anchor::Bottom, Column{.gap = 2, .padding = 6});
  // Stays hidden until the tool switch shows it for the pan tool.
  panel.SetActive(false);
  layout.panAndZoomPanel = panel;

  // Not on the hidden panel: it must start with the scene to learn the first view.
  auto& screen = layout.camera->Owner().Add<PanAndZoomScreen>();
  Object& buttons = Box(panel, "Buttons", Row{.gap = 4});
  screen.panLeftButton = IconButton(buttons, Icon::ArrowBack, "Left");
  screen.panUpButton = IconButton(buttons, Icon::ArrowUpward, "Up");
  screen.panDownButton = IconButton(buttons, Icon::ArrowDownward, "Down");
  screen.panRightButton = IconButton(buttons, Icon::ArrowForward, "Right");
  Divider(buttons);
  screen.zoomInButton = IconButton(buttons, Icon::ZoomIn, "Zoom In");
  screen.zoomOutButton = IconButton(buttons, Icon::ZoomOut, "Zoom Out");
  screen.centerScreenButton = IconButton(buttons, Icon::CenterFocusStrong, "Center");

  // The wording is chosen once, when the scene is built, from the same flag that selects the
  // layers panel's form.
  TextLabel(panel, "Hint",
            layout.isTouch ? "Drag with one finger to pan, pinch to zoom."
                           : "Drag to pan, turn the wheel to zoom.",
            {.size = metrics::captionText, .role = Role::FaintText, .align = Align::Center});
}

void AddToolSwitch(EditorLayout& layout) {
  // AddCanvasInput made this component before there were any buttons or panels to give it, so it
  // gets them here.
  auto& tools = *layout.toolSwitch;
  tools.playerInput = layout.playerInput;
  tools.selectToolButton = layout.selectToolButton;
  tools.scaleRotateToolButton = layout.scaleRotateToolButton;
  tools.panZoomButton = layout.panZoomButton;
  tools.propertiesBtnPanel = layout.propertiesBtnPanel;
  tools.scaleRotatePanel = layout.scaleRotatePanel;
  tools.panAndZoomPanel = layout.panAndZoomPanel;

  using Tool = ScaleRotateTool::Tool;
  // Captures the component, which stays in the scene, and not the layout, which doesn't. All three
  // buttons are set on each change, so the old tool's highlight goes out as the new one lights up:
  // for ScaleRotate they get false, true, false.
  const auto showActive = [&tools](Tool tool) {
    ShowAsActive(*tools.selectToolButton, tool == Tool::Select);
    ShowAsActive(*tools.scaleRotateToolButton, tool == Tool::ScaleRotate);
    ShowAsActive(*tools.panZoomButton, tool == Tool::PanZoom);
  };
  // The event reports changes, so the tool that is active at the start has to be shown by hand.
  // Without this call no button would be lit until the first switch.
  showActive(tools.ActiveTool());
  tools.OnToolChanged.Subscribe(showActive);
}

}  // namespace kastrell
