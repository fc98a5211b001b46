#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "storage/held_upload_failures.h"

namespace kastrell {

class Button;
class InputField;
class Label;

/// The save dialog: saves the build under a name, or adds a saved one to the canvas. It sits next
/// to the dialog's Popup.
class SaveBuildUI final : public Component {
 public:
  Ref<Button> LoadButton;
  Ref<Button> SaveButton;
  Ref<Label> SaveButtonText;
  Ref<InputField> SaveTextInput;
  Template AlertModalTemplate;
  Template NotificationModalTemplate;
  Ref<Object> LoadingIndicator;
  bool saveToCloud = false;
  bool isDebug = false;
  /// As the Save button turns to "Build Saved!", which is no longer a control to press.
  Event<> OnBuildSaved;

  void SaveButtonOnClick();
  void LoadButtonOnClick();

  /// The length rule: 3 to 20 UTF-16 units, spaces included.
  static bool ValidateInput(std::string_view typed);

 private:
  void OnStart() override;

  /// The trimmed name, or nothing after a notice of what is wrong with it.
  std::optional<std::string> AcceptedName();
  void OnModalOverwriteSaveConfirmed(std::string name);
  Task SaveBuild(std::string name, bool closesAtOnce);
  Task ShowAdvertisement() const;
  void ShowSaving(bool isSaving) const;
  void Notify(const std::string& title, const std::string& message);
  void Close() const;

  Ref<Object> CurrentModal;
  /// Logged as the dialog goes, which is after it has said "Build Saved!" or has closed at once.
  std::shared_ptr<HeldUploadFailures> uploadFailures = std::make_shared<HeldUploadFailures>();
};

}  // namespace kastrell
