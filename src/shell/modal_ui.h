#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace kastrell {

/// On the root of every dialog: closes it when a button is pressed and tells which one it was. The
/// dialog still exists while the handlers run.
class ModalUI final : public Component {
 public:
  Event<> OnModalOKClicked;
  Event<> OnModalCancelClicked;

  void OnModalOK();
  void OnModalCancel();
  /// Closes the dialog without an answer.
  void OnModalClose();
};

}  // namespace kastrell
