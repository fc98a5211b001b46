#pragma once

#include <string>

#include "editing/scale_rotate_tool.h"
#include "engine/core/component.h"
#include "engine/core/template.h"

namespace kastrell {

class DrawingTools;
class PlayerInputNew;

/// Exports the canvas to the gallery: hides the interface while the user frames the build, and
/// takes the picture when the camera button is pressed. Framing only pans and zooms: the tools and
/// drawing are held until it ends, so it can neither edit the build nor mark the picture.
class ScreenShotTaker final : public Component {
 public:
  std::string buildName = "Screenshot";
  std::string AlbumName = "Kastrell";
  Ref<Object> canvasObjects;
  Template NotificationModalTemplate;
  Ref<PlayerInputNew> playerInput;
  Ref<ScaleRotateTool> toolSwitch;
  Ref<DrawingTools> drawingTools;
  Ref<Object> HiddenCameraButton;
  Ref<Object> CurrentModal;  ///< The notice opened last.
  std::string mobileNotificationMsg =
      "Pan and Zoom features enabled. Adjust the canvas to ensure you are capturing your build. "
      "Use pinch gesture to zoom and use a single finger to drag the screen. When complete, click "
      "the Camera icon to take the screenshot.";

  void OnScreenshotButtonClick();
  void TakeScreenshot();
  /// Leaves framing without a picture, as the editor was before the export.
  void CancelFraming();

  void TogglePanAndZoomInput(bool isOn) const;
  void ToggleCanvasObjects(bool isShown) const { canvasObjects->SetActive(isShown); }
  void ToggleHiddenCameraButton(bool isShown) const { HiddenCameraButton->SetActive(isShown); }

 private:
  /// Escape leaves framing.
  void Update() override;
  bool IsFraming() const { return HiddenCameraButton && HiddenCameraButton->IsActiveSelf(); }
  void OnModalOkClicked();
  Task CaptureScreenshot(std::string baseName);
  void OnScreenShotComplete(const std::string& fileName);
  void OnScreenShotError();
  void RestoreEditor() const;
  void HoldEditing();
  void ResumeEditing() const;
  Ref<Object> Notify(const std::string& title, const std::string& message);

  bool currentPanAndZoomStatus = false;
  ScaleRotateTool::Tool toolBefore = ScaleRotateTool::Tool::Select;
  bool wasDrawing = false;
};

}  // namespace kastrell
