/*
 * Sets up pointer input for the editor canvas. The input component gets the camera, the canvas,
 * the rubber band and the selection frames, and the tool switch goes on the same object. Both
 * components are left in the layout, where AddToolSwitch finds them later. The layout's camera and
 * canvas must already be filled in.
 */
#include "scenes/editor/canvas_input.h"

#include "editing/camera_zoom_to_object.h"
#include "editing/player_input_new.h"
#include "editing/scale_rotate_tool.h"
#include "engine/gfx/camera.h"
#include "engine/ui/canvas.h"
#include "model/game_control.h"
#include "scenes/editor/editor_layout.h"
#include "scenes/editor/transform_handles.h"
#include "scenes/widgets/widgets.h"

namespace kastrell {

namespace {

/// Beneath everything else on the canvas, the rubber band included.
SelectionFrames& AddSelectionFrames(Object& canvas) {
  Object& frames = AddElement(canvas, "SelectionFrames", Anchor::Fill);
  // The rubber band also asks for index 0 but is added first, so this call pushes it up to 1.
  // Adding the two in the other order would put the frames above the band.
  frames.SetSiblingIndex(0);
  RectOf(frames).takesHits = false;
  auto& graphic = frames.Add<SelectionFrames>();
  graphic.takesHits = false;
  return graphic;
}

UiRect& AddRubberBand(Object& canvas) {
  const Color blue = ColorOf(Role::Selection);
  // Equal min and max pin the band to one point, so resizing the canvas doesn't stretch it.
  Object& band = AddElement(canvas, "RubberBand", Anchor{.min = {0, 0}, .max = {0, 0}});
  band.SetSiblingIndex(0);
  band.SetActive(false);
  auto& face = band.Add<Image>(blue.WithAlpha(0.16f));
  face.borderColor = blue;
  face.borderWidth = 1;
  RectOf(band).takesHits = false;
  return RectOf(band);
}

}  // namespace

void AddCanvasInput(EditorLayout& layout) {
  Object::Create("GameControl").Add<GameControl>();

  auto& input = Object::Create("PlayerInput").Add<PlayerInputNew>();
  input.useBounds = true;
  input.gestures.mouseScrollSpeed = 1.15f;
  input.selection.box.mainCamera = layout.camera;
  input.selection.box.canvas = layout.canvas->Get<Canvas>();
  input.selection.box.selectionBox = AddRubberBand(*layout.canvas);
  input.selectionFrames = AddSelectionFrames(*layout.canvas);
  input.parts.canvas = input.selection.box.canvas;
  input.Owner().Add<CameraZoomToObject>();
  layout.playerInput = input;
  layout.toolSwitch = input.Owner().Add<ScaleRotateTool>();

  // Comes last, so that the handles get a layout with the input and the tool switch in it.
  AddTransformHandles(layout);
}

}  // namespace kastrell
