/*
 * Adds what surrounds the editor proper: the scene handler, the navigation in the header, the
 * frame rate badge and the ad manager. The header and the workspace must exist by now.
 */
#include "scenes/editor/editor_shell.h"

#include "model/constants.h"
#include "scenes/editor/editor_layout.h"
#include "scenes/scene_frame.h"
#include "scenes/widgets/widgets.h"
#include "shell/ad_manager.h"
#include "shell/fps_display.h"
#include "shell/scene_handler.h"

namespace kastrell {
namespace {

void AddFrameRate(EditorLayout& layout) {
  // On a panel, since the canvas behind it may have any colour.
  Object& badge =
      Panel(*layout.workspace, "FrameRate", Anchor::BottomLeft, Row{.padding = {12, 6}});
  RectOf(badge).takesHits = false;
  // The display sits on the canvas and not on the badge, so its own object stays active while the
  // badge is hidden.
  auto& display = layout.canvas->Add<FPSDisplay>();
  display.FPSTextObject = badge;
  display.FpsText = TextLabel(badge, "FpsText", "– FPS");
  badge.SetActive(false);
}

}  // namespace

void AddShell(EditorLayout& layout) {
  SceneHandler& handler = AddSceneHandler();
  AddNavigation(*layout.headerLeft).homeButton.OnClick.Subscribe(handler, [&handler] {
    handler.ChangeSceneWithModalWarning(Constants::MainMenuSceneName);
  });
  AddFrameRate(layout);
  Object::Create("AdManager").Add<AdManager>();
}

}  // namespace kastrell
