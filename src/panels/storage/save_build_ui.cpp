/*
 * Runs the save dialog, from the typed name to the stored or loaded build. Both buttons take their
 * name from AcceptedName and then look for a file at its build path: loading needs one, while
 * saving asks before it replaces one. The saving itself is the coroutine SaveBuild, which spreads
 * the write, the advertisement and the closing messages over several frames.
 */
#include "panels/storage/save_build_ui.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/outside/ad_network.h"
#include "engine/store/data_files.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "model/constants.h"
#include "shell/ad_manager.h"
#include "shell/modal_manager.h"
#include "shell/modal_ui.h"
#include "storage/build_name.h"
#include "storage/game_manager.h"
#include "storage/save_build_manager.h"

namespace kastrell {
namespace {

bool ShowsAds() { return Constants::DoShowAds() && AdManager::Instance(); }

}  // namespace

void SaveBuildUI::SaveButtonOnClick() {
  const auto name = AcceptedName();
  if (!name) return;
  if (!DataFiles::Exists(BuildPath(*name))) return StartTask(SaveBuild(*name, false));

  CurrentModal = ModalManager::Instance().OpenModal(
      AlertModalTemplate, "Overwrite Save?",
      "A save already exists for " + *name + ". Click OK to overwrite existing save.");
  if (!CurrentModal) return;
  // The dialog is answered after this method has returned, so the handler holds its own copy of
  // the name.
  CurrentModal->Get<ModalUI>()->OnModalOKClicked.Subscribe(
      *this, [this, name] { OnModalOverwriteSaveConfirmed(*name); });
}

void SaveBuildUI::LoadButtonOnClick() {
  const auto name = AcceptedName();
  if (!name) return;
  if (!DataFiles::Exists(BuildPath(*name))) {
    return Notify("Load Build", "A save file does not exist for " + *name + ". Please try again.");
  }
  SaveBuildManager::LoadInstances(*name);
  Close();
}

// Characters above U+FFFF count twice, as they take a surrogate pair in UTF-16. One letter and one
// emoji make 1 + 2 = 3 units and pass, and ten emoji reach the limit of 20.
bool SaveBuildUI::ValidateInput(std::string_view typed) {
  int units = 0;
  for (const char32_t character : DecodeUtf8(typed)) units += character > 0xFFFF ? 2 : 1;
  return units >= 3 && units <= 20;
}

void SaveBuildUI::OnStart() {
  // Requested as the dialog starts, so the ad can load while the user is still typing a name.
  if (ShowsAds()) AdManager::Instance()->LoadInterstitialAd();
  ShowSaving(false);
  SaveButton->OnClick.Subscribe(*this, &SaveBuildUI::SaveButtonOnClick);
  LoadButton->OnClick.Subscribe(*this, &SaveBuildUI::LoadButtonOnClick);
  SaveTextInput->OnSubmit.Subscribe(*SaveButton, &Button::Click);
  if (const auto& name = GameManager::Instance().SaveFileToLoad) SaveTextInput->SetText(*name);
  SaveTextInput->Focus();
}

std::optional<std::string> SaveBuildUI::AcceptedName() {
  // Otherwise Enter would press Save again from under the next dialog.
  SaveTextInput->Unfocus();
  const std::string& typed = SaveTextInput->Text();
  std::string name = Trimmed(typed);
  // The length is judged on the text as typed, the other rules on the trimmed name: an "a" with
  // two spaces counts 3 units and passes here, and BuildNameProblem then gets just "a".
  const auto problem = ValidateInput(typed)
                           ? BuildNameProblem(name)
                           : "Build name must be between 3 and 20 characters long.";
  if (!problem) return name;
  Notify("Invalid Input", *problem);
  return std::nullopt;
}

void SaveBuildUI::OnModalOverwriteSaveConfirmed(std::string name) {
  StartTask(SaveBuild(std::move(name), true));
}

// `closesAtOnce` is true after a confirmed overwrite and false for a new name, whose dialog stays
// to show the result. The name is taken by value because the coroutine runs on after its caller
// has returned.
Task SaveBuildUI::SaveBuild(std::string name, bool closesAtOnce) {
  co_await EndOfFrame();
  if (isDebug) Log::Info("[SaveBuildUI]: SaveBuild called!");
  ShowSaving(true);
  // A failed save gives the button back and leaves the dialog open, so the user can try again
  // under the same name.
  if (!SaveBuildManager::Instance().SaveInstances(name, saveToCloud, uploadFailures)) {
    ShowSaving(false);
    Notify("Save Failed", name +
                              " could not be saved. Any earlier save is unchanged. Check that "
                              "there is enough storage space and try again.");
    co_return;
  }
  if (closesAtOnce) Close();
  if (ShowsAds()) co_await ShowAdvertisement();

  // "Saving..." stays for at least this second, however quick the write was, and "Build Saved!"
  // for the next one. The button is not made interactable again on this path.
  co_await Seconds(1);
  LoadingIndicator->SetActive(false);
  SaveButtonText->SetText("Build Saved!");
  OnBuildSaved.Raise();
  co_await Seconds(1);
  Close();
}

Task SaveBuildUI::ShowAdvertisement() const {
  // This is one wait and not a loop, so an ad delays the closing messages by 1.5 seconds at most
  // before it is asked for.
  if (!AdNetwork::Instance().IsInterstitialReady()) {
    if (isDebug) Log::Info("--Script ad not ready waiting 1.5 seconds");
    co_await Seconds(1.5f);
  }
  AdManager::Instance()->ShowSaveBuildInterstitialAd();
}

void SaveBuildUI::ShowSaving(bool isSaving) const {
  LoadingIndicator->SetActive(isSaving);
  SaveButtonText->SetText(isSaving ? "Saving..." : "Save");
  SaveButton->SetInteractable(!isSaving);
}

void SaveBuildUI::Notify(const std::string& title, const std::string& message) {
  CurrentModal = ModalManager::Instance().OpenModal(NotificationModalTemplate, title, message);
}

void SaveBuildUI::Close() const { Get<Popup>()->Close(); }

}  // namespace kastrell
