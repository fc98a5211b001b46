/*
 * Builds the saved-builds screen in two steps: a frame with the header, its navigation and an
 * empty body, then the list that fills that body. AddFrame hands the second step references to
 * what it made, so it must run first.
 */
#include "scenes/load_build_scene.h"

#include "scenes/saved_builds_list.h"
#include "scenes/scene_frame.h"
#include "scenes/widgets/widgets.h"
#include "shell/navigation.h"

namespace kastrell {
namespace {

LoadBuildLayout AddFrame() {
  Object& canvas = PlatformCanvas("Canvas", 0);
  Object& screen = Box(canvas, "Screen", Anchor::Fill, Column{});
  Background(screen, Role::Backdrop);

  Object& header = Box(screen, "Header", Row{.gap = metrics::gap, .padding = {12, 0, 16, 0}});
  RectOf(header).SetSize({0, metrics::headerHeight});
  Background(header, Role::Header);
  const auto [navigation, homeButton] = AddNavigation(header);
  homeButton.OnClick.Subscribe(Navigation::MainMenuScene);
  Spacer(header);
  Object& right = Box(header, "Right", Row{.gap = metrics::gap});
  PrimaryButton(right, "New Build", Icon::Add).OnClick.Subscribe(Navigation::WeaponBuildScene);

  Object& body = AddElement(screen, "Body");
  RectOf(body).SetGrow();
  // The layout holds references, so the version label is dereferenced here and must already have
  // been set by AddNavigation.
  return {canvas, right, body, *navigation.HeaderVersionText, AddSceneHandler()};
}

}  // namespace

void BuildLoadBuildScene() {
  AddErrorWindow();
  AddBackgroundCamera();
  LoadBuildLayout layout = AddFrame();
  AddSavedBuildsList(layout);
}

}  // namespace kastrell
