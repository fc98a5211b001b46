/*
 * Puts the save and screenshot features into the editor scene and connects their components. The
 * two button functions add to the header of the given layout, whose parts must exist by then
 * because they are dereferenced at once. The save dialog is described by a template for its
 * opener, while the screenshot controls are built here and stay hidden until framing.
 * AddBuildStorage needs no layout and creates an object for the preview and capture components.
 */
#include "scenes/editor/build_storage.h"

#include "editing/player_input_new.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/popup_opener.h"
#include "model/deployment.h"
#include "model/tags.h"
#include "panels/drawing_tools.h"
#include "panels/storage/save_build_ui.h"
#include "panels/storage/screen_shot_taker.h"
#include "scenes/dialogs.h"
#include "scenes/widgets/text_field.h"
#include "scenes/widgets/widgets.h"
#include "storage/capture_sprite.h"
#include "storage/loaded_build_manager.h"
#include "storage/object_preview_renderer.h"

namespace kastrell {
namespace {

void BuildSaveDialog(Object& root) {
  Object& body = PopupFrame(root, "Save Build", {440, 0}, Column{.gap = 10, .padding = 20}).body;
  auto& ui = root.Add<SaveBuildUI>();
  ui.AlertModalTemplate = AlertModalTemplate();
  ui.NotificationModalTemplate = NotificationModalTemplate();
  ui.saveToCloud = Deployment::Instance().uploadBuilds;

  TextLabel(body, "Caption", "Build name");
  ui.SaveTextInput = TextField(body, "Build Name", "3 to 20 characters", 400);

  Object& buttons = Box(body, "Buttons", Row{.gap = 12, .padding = {0, 10, 0, 0}});
  ui.LoadButton = TextButton(buttons, "Load", Icon::FolderOpen);
  Spacer(buttons);
  // Takes the whole object rather than the label, since SaveBuildUI shows and hides it; it is
  // hidden when the dialog starts.
  ui.LoadingIndicator = IconLabel(buttons, Icon::HourglassEmpty).Owner();
  ui.SaveButton = PrimaryButton(buttons, "Save", Icon::Save);
  // SaveBuildUI changes this text to "Saving..." and "Build Saved!", so the button gets a fixed
  // width instead of one that follows its caption.
  ui.SaveButtonText = ui.SaveButton->Owner().FindChild("Text")->Get<Label>();
  RectOf(*ui.SaveButton).SetSize({160, metrics::controlHeight});
  ui.OnBuildSaved.Subscribe([&save = *ui.SaveButton] { ShowAsOutcome(save); });
}

Camera& IdleCamera(Object& parent, std::string name) {
  Object& object = parent.AddChild(std::move(name));
  // Switched off before the camera is added, so that adding it does not put a second active camera
  // into the scene.
  object.SetActive(false);
  return object.Add<Camera>();
}

}  // namespace

void AddScreenshotButton(EditorLayout& layout) {
  auto& taker = Object::Create("ScreenShotTaker").Add<ScreenShotTaker>();
  taker.canvasObjects = layout.hud;
  taker.playerInput = layout.playerInput;
  taker.toolSwitch = layout.toolSwitch;
  taker.drawingTools = layout.drawingToolbar->Get<DrawingTools>();
  // OK on the first notice starts framing, so the close button is the way to back out of the
  // export.
  taker.NotificationModalTemplate = ClosableNotificationModalTemplate();
  SmallButton(*layout.headerRight, Icon::PhotoCamera, "Screenshot", 40)
      .OnClick.Subscribe(taker, &ScreenShotTaker::OnScreenshotButtonClick);

  // Hangs from the canvas and not from the hud: framing hides the hud, and the shutter would
  // vanish with it.
  Object& shutter = Panel(*layout.canvas, "Shutter", Anchor::Bottom, Row{.padding = 4});
  SmallButton(shutter, Icon::PhotoCamera, "Take Screenshot", 56)
      .OnClick.Subscribe(taker, &ScreenShotTaker::TakeScreenshot);
  SmallButton(shutter, Icon::Close, "Cancel Screenshot", 56)
      .OnClick.Subscribe(taker, &ScreenShotTaker::CancelFraming);
  // Must start hidden, because an active shutter means framing is on. Escape would otherwise
  // restore an editor state that was never stored.
  shutter.SetActive(false);
  taker.HiddenCameraButton = shutter;
}

void AddSaveButton(EditorLayout& layout) {
  Button& button = PrimaryButton(*layout.headerRight, "Save", Icon::Save);
  RectOf(button).SetSize({108, metrics::controlHeight});
  auto& opener = button.Owner().Add<PopupOpener>(Template{"Save Dialog", BuildSaveDialog});
  button.OnClick.Subscribe(opener, &PopupOpener::OpenPopup);
}

void AddBuildStorage() {
  Object& storage = Object::Create("Build Storage");
  auto& preview = storage.Add<ObjectPreviewRenderer>();
  preview.previewCamera = IdleCamera(storage, "Preview Camera");
  // Looked up once, here, so the tagged container has to be in the scene before this runs.
  preview.targetObject = World::FindWithTag(Tags::partContainer);
  storage.Add<CaptureSprite>().renderCamera = IdleCamera(storage, "Capture Camera");
  storage.Add<LoadedBuildManager>();
}

}  // namespace kastrell
