#pragma once

#include "engine/core/object.h"

namespace kastrell {

class Button;
class Camera;
class PartProperties;
class PlayerInputNew;
class ScaleRotateTool;

/// The places of the editor screen, and what its pieces need of each other. Each piece is added by
/// a function that takes this and fills in what it made.
struct EditorLayout {
  bool isTouch = false;
  Ref<Camera> camera;
  Ref<PlayerInputNew> playerInput;
  Ref<ScaleRotateTool> toolSwitch;  ///< Made with the canvas input, connected once the tools are.

  Ref<Object> canvas;
  Ref<Object> hud;  ///< Fills the screen and holds every panel. Hidden for screenshots.
  Ref<Object> headerLeft;
  Ref<Object> headerCenter;
  Ref<Object> headerRight;
  Ref<Object> workspace;  ///< The part of the hud below the header. Panels hang on its edges.
  Ref<Object> toolRail;
  Ref<Object> drawingToolbar;
  Ref<Object> layersBox;  ///< Hidden while the layers window is off.

  Ref<Button> addPartButton;
  Ref<Button> selectToolButton;
  Ref<Button> scaleRotateToolButton;
  Ref<Button> panZoomButton;

  // The tool switch shows each of these while its tool is on.
  Ref<Object> propertiesBtnPanel;
  Ref<Object> scaleRotatePanel;
  Ref<Object> panAndZoomPanel;

  Ref<PartProperties> properties;
};

}  // namespace kastrell
