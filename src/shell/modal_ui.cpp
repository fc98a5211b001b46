/*
 * Closes the dialog first and then raises the answer, so handlers run after closing has begun.
 */
#include "shell/modal_ui.h"

#include "shell/modal_manager.h"

namespace kastrell {

void ModalUI::OnModalOK() {
  OnModalClose();
  OnModalOKClicked.Raise();
}

void ModalUI::OnModalCancel() {
  OnModalClose();
  OnModalCancelClicked.Raise();
}

void ModalUI::OnModalClose() { ModalManager::CloseModal(Owner()); }

}  // namespace kastrell
