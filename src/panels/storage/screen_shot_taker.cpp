/*
 * Takes the user from the export button through framing to a picture in the gallery. OK on the
 * first notice starts framing: the current tool and drawing are put on hold, the interface is
 * hidden and the camera button appears. Whether that button is active is the only record that
 * framing is on. A picture, a failure and a cancel all end in RestoreEditor, which puts back what
 * was stored on the way in.
 */
#include "panels/storage/screen_shot_taker.h"

#include <fmt/chrono.h>

#include <ctime>

#include "editing/player_input_new.h"
#include "engine/core/guarded.h"
#include "engine/gfx/graphics.h"
#include "engine/input/input.h"
#include "engine/platform/gallery.h"
#include "model/selection_manager.h"
#include "panels/drawing_tools.h"
#include "shell/modal_manager.h"
#include "shell/modal_ui.h"

namespace kastrell {

void ScreenShotTaker::OnScreenshotButtonClick() {
  // Must be read before the notice is answered, since its OK turns the flag on.
  currentPanAndZoomStatus = playerInput->IsPanZoomToolEnabled;
  if (const Ref<Object> notice = Notify("Export Image Screenshot", mobileNotificationMsg)) {
    notice->Get<ModalUI>()->OnModalOKClicked.Subscribe(*this, &ScreenShotTaker::OnModalOkClicked);
  }
}

void ScreenShotTaker::TakeScreenshot() {
  // Keeps the button out of the picture, which is taken at the end of the frame. It also ends
  // IsFraming, so Escape no longer cancels once the capture has begun.
  ToggleHiddenCameraButton(false);
  StartTask(CaptureScreenshot(buildName));
}

void ScreenShotTaker::CancelFraming() {
  if (IsFraming()) RestoreEditor();
}

void ScreenShotTaker::Update() {
  // Its notices close on Escape as every dialog does.
  if (Input::IsPressed(Key::Escape) && IsFraming()) CancelFraming();
}

// Clears the selection both on entering and on leaving framing, so an earlier selection does not
// come back.
void ScreenShotTaker::TogglePanAndZoomInput(bool isOn) const {
  SelectionManager::Instance().DeselectAll();
  playerInput->IsPanZoomToolEnabled = isOn;
}

void ScreenShotTaker::OnModalOkClicked() {
  HoldEditing();
  TogglePanAndZoomInput(true);
  ToggleCanvasObjects(false);
  ToggleHiddenCameraButton(true);
}

Task ScreenShotTaker::CaptureScreenshot(std::string baseName) {
  co_await EndOfFrame();
  std::string fileName;
  const bool isSaved = Guarded([&] {
    // The local time, down to the second, sets pictures with the same base name apart. The notice
    // shows the name that the gallery returns, not this one.
    const std::string name =
        fmt::format("{}_{:%Y-%m-%d-%H-%M-%S}", baseName, fmt::localtime(std::time(nullptr)));
    fileName = Gallery::SaveImage(Graphics::Instance().CaptureScreen(), AlbumName, name);
  });
  isSaved ? OnScreenShotComplete(fileName) : OnScreenShotError();
}

void ScreenShotTaker::OnScreenShotComplete(const std::string& fileName) {
  RestoreEditor();
  Notify("Image Saved!", "Screenshot saved to gallery as " + fileName);
}

void ScreenShotTaker::OnScreenShotError() {
  RestoreEditor();
  Notify("Export Failed", "The screenshot could not be saved to the gallery. Please try again.");
}

void ScreenShotTaker::RestoreEditor() const {
  ToggleHiddenCameraButton(false);
  ToggleCanvasObjects(true);
  ResumeEditing();
  TogglePanAndZoomInput(currentPanAndZoomStatus);
}

void ScreenShotTaker::HoldEditing() {
  // Each state is read before it is changed. Read after SetIsDrawing(false), it would be lost and
  // ResumeEditing could not bring drawing back.
  wasDrawing = drawingTools->IsDrawing();
  drawingTools->SetIsDrawing(false);
  toolBefore = toolSwitch->ActiveTool();
  toolSwitch->Use(ScaleRotateTool::Tool::PanZoom);
}

void ScreenShotTaker::ResumeEditing() const {
  toolSwitch->Use(toolBefore);
  // Drawing takes turns with the tools, so it comes back after its tool.
  drawingTools->SetIsDrawing(wasDrawing);
}

Ref<Object> ScreenShotTaker::Notify(const std::string& title, const std::string& message) {
  CurrentModal = ModalManager::Instance().OpenModal(NotificationModalTemplate, title, message);
  return CurrentModal;
}

}  // namespace kastrell
