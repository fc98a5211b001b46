/*
 * Holds back a change of scene until the user's consent is stored. Both menu clicks go through
 * GoTo, which loads the scene at once when consent is on record and otherwise opens the dialog.
 * The answer comes later as an event, so the scene asked for and the open dialog are kept as
 * members until then.
 */
#include "shell/agreement_handler.h"

#include "engine/store/preferences.h"
#include "model/constants.h"
#include "shell/modal_manager.h"
#include "shell/modal_ui.h"

namespace kastrell {
namespace {

constexpr auto consentKey = "AgreementConsent";
constexpr auto notifactionMsg =
    "By clicking Ok you agree that by using this application you are agreeing to the privacy "
    "policy. You also agree to be over the age of 13. \n  Artwork is not intendend to represent "
    "any specific brand and should not be considered a representation due to any coincidental "
    "likeness.";

}  // namespace

void AgreementHandler::OnNewBuildClick() { GoTo(Constants::WeaponBuildSceneName); }

void AgreementHandler::OnLoadBuildClick() { GoTo(Constants::LoadBuildSceneName); }

void AgreementHandler::GoTo(std::string_view sceneName) {
  SceneTransitionName = sceneName;
  if (DoShowAgreementPopup()) {
    ShowAgreementPopUp();
  } else {
    sceneHandler->LoadSceneWithProgressBar(SceneTransitionName);
  }
}

// Any value but 0 counts as agreed. OK stores 1, and Cancel removes the key so that the next click
// asks again.
bool AgreementHandler::DoShowAgreementPopup() { return Preferences::GetInt(consentKey) == 0; }

void AgreementHandler::ShowAgreementPopUp() {
  CurrentModal =
      ModalManager::Instance().OpenModal(AlertModalTemplate, "Agreement Consent", notifactionMsg);
  ModalUI& dialog = *CurrentModal->Get<ModalUI>();
  dialog.OnModalOKClicked.Subscribe(*this, &AgreementHandler::OnModalOkClicked);
  dialog.OnModalCancelClicked.Subscribe(*this, &AgreementHandler::OnModalCancelClicked);
}

void AgreementHandler::OnModalOkClicked() {
  // Each dialog is answered once, so the handlers come off before the scene changes.
  StopListening();
  // Only now: quitting with the dialog open is no agreement.
  Preferences::SetInt(consentKey, 1);
  sceneHandler->LoadSceneWithProgressBar(SceneTransitionName);
}

void AgreementHandler::OnModalCancelClicked() {
  Preferences::DeleteKey(consentKey);
  StopListening();
}

// Works from inside an answer's handler because the dialog still exists while ModalUI raises its
// events.
void AgreementHandler::StopListening() const {
  ModalUI& dialog = *CurrentModal->Get<ModalUI>();
  dialog.OnModalOKClicked.Unsubscribe(*this);
  dialog.OnModalCancelClicked.Unsubscribe(*this);
}

}  // namespace kastrell
