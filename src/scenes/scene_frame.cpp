/*
 * Builds what the scenes share: canvases scaled for the platform, a camera, the scene handler with
 * its loading screen, the error window, and the navigation part of a header. The larger builders
 * follow one pattern: they create the elements, add a component, and store the elements in its
 * fields so that the component can drive them later. The loading screen and the error window get
 * canvases of their own, whose sort orders decide what covers what.
 */
#include "scenes/scene_frame.h"

#include "engine/gfx/camera.h"
#include "engine/ui/dismisser.h"
#include "model/deployment.h"
#include "scenes/dialogs.h"
#include "scenes/menu/branding.h"
#include "scenes/widgets/widgets.h"
#include "shell/error_detector_ui.h"
#include "shell/navigation.h"
#include "shell/scene_handler.h"

namespace kastrell {
namespace {

// Both are in front of the scene's dialogs, and an error is never hidden by a load.
constexpr int loadingScreenOrder = 100;
constexpr int errorWindowOrder = 200;

void AddLoadingScreen(SceneHandler& handler) {
  Object& canvas = PlatformCanvas("LoaderCanvas", loadingScreenOrder);
  AddElement(canvas, "Backdrop", Anchor::Fill).Add<Image>(branding::night);
  Object& middle = Box(canvas, "Middle", Anchor::Center, Column{.gap = 20, .align = Align::Center});
  branding::AddWordmark(middle, 44);

  constexpr Vec2 barSize{420, 8};
  Object& track = AddElement(middle, "Track", Anchor::Center, barSize);
  track.Add<Image>(Color::white.WithAlpha(0.14f), barSize.y / 2);
  // The bar fills the whole track, and progress shows through fillAmount alone. Its radius of 4,
  // half the height of 8, rounds the ends.
  handler.progressBar =
      AddElement(track, "ProgressBar", Anchor::Fill).Add<Image>(branding::blue, barSize.y / 2);
  handler.progressBar->fillAmount = 0;

  // The caption comes and goes in a slot of its own, so that the bar stays where it is.
  Object& slot = AddElement(middle, "CaptionSlot", Anchor::Center, {barSize.x, 20});
  handler.loadingProgressText = branding::AddText(slot, "Caption", "", 15, branding::mist);
  RectOf(*handler.loadingProgressText).Place(Anchor::Fill);
  // Only the label is switched off. The slot stays active and keeps its 20 units of height in the
  // column.
  handler.loadingProgressText->Owner().SetActive(false);

  // The finished screen is hidden as a whole, and the handler keeps the canvas so that it can be
  // shown again.
  canvas.SetActive(false);
  handler.loaderCanvas = canvas;
}

}  // namespace

Object& PlatformCanvas(std::string name, int sortOrder) {
  // The touch flag picks the reference size in ScreenCanvas: 1170 by 540 for touch, otherwise 1440
  // by 810.
  return ScreenCanvas(std::move(name), Deployment::Instance().IsTouchPlatform(), sortOrder);
}

void AddBackgroundCamera() {
  Object::Create("Main Camera").Add<Camera>().backgroundColor = branding::night;
}

SceneHandler& AddSceneHandler() {
  auto& handler = Object::Create("SceneHandler").Add<SceneHandler>();
  handler.AlertModalTemplate = AlertModalTemplate();
  AddLoadingScreen(handler);
  return handler;
}

void AddErrorWindow() {
  Object& canvas = PlatformCanvas("ErrorCanvas", errorWindowOrder);
  auto& detector = canvas.Add<ErrorDetectorUI>();

  Object& window = Panel(canvas, "ErrorWindow", Anchor::Center, Column{.gap = 12, .padding = 16});
  // The width is fixed, and the height of 0 lets the window follow the length of its message.
  RectOf(window).SetSize({520, 0});
  detector.errorDetectorWindow = window;

  Object& heading = Box(window, "Heading", Row{.gap = metrics::gap});
  IconLabel(heading, Icon::Error, metrics::iconSize, Role::Danger);
  TextLabel(heading, "Title", "Something went wrong",
            {.size = metrics::headingText, .weight = FontWeight::SemiBold});

  ScrollView& details = ScrollArea(window, "Details", Column{.padding = 12});
  Background(details.Owner(), Role::Field, metrics::controlRadius);
  // ScrollArea makes its area grow. Taking that back lets the area fit the message, up to a height
  // of 200, beyond which the text scrolls.
  RectOf(details).SetGrow(0).maxSize.y = 200;
  detector.errorTextLabel = TextLabel(details.content->Owner(), "ErrorText", "",
                                      {.weight = FontWeight::Regular, .wraps = true});

  Object& buttons = Box(window, "Buttons", Row{.gap = metrics::gap, .justify = Align::End});
  detector.copyToClipboardButton = TextButton(buttons, "Copy", Icon::ContentCopy);
  detector.closeButton = PrimaryButton(buttons, "Close");
  window.Add<Dismisser>().control = detector.closeButton;
}

NavigationParts AddNavigation(Object& row) {
  Object& bar = Box(row, "Navigation", Row{.gap = 12});
  Button& home = SmallButton(bar, Icon::Home, "Home", 40);
  // SmallButton paints its icon for a panel, so it is repainted for the header. The lookup depends
  // on the name "Icon" that IconLabel gives. ShowAsActive would paint over this colour.
  Paint(*home.Owner().FindChild("Icon")->Get<Label>(), Role::HeaderText);

  auto& navigation = bar.Add<Navigation>();
  const TextLook title{metrics::titleText, FontWeight::SemiBold, Role::HeaderText};
  navigation.HeaderTitle = TextLabel(bar, "HeaderTitle", "", title);
  navigation.HeaderVersionText =
      TextLabel(bar, "HeaderVersion", "", {12, FontWeight::Regular, Role::HeaderText});
  RectOf(*navigation.HeaderVersionText).opacity = 0.65f;
  return {navigation, home};
}

}  // namespace kastrell
