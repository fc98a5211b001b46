#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/template.h"
#include "shell/scene_handler.h"

namespace kastrell {

/// The main menu's two ways on. Neither is open before the user has agreed to the consent notice.
class AgreementHandler final : public Component {
 public:
  Template AlertModalTemplate;
  Ref<SceneHandler> sceneHandler;

  void OnNewBuildClick();
  void OnLoadBuildClick();

 private:
  void GoTo(std::string_view sceneName);
  static bool DoShowAgreementPopup();
  void ShowAgreementPopUp();
  void OnModalOkClicked();
  void OnModalCancelClicked();
  void StopListening() const;

  std::string SceneTransitionName;
  Ref<Object> CurrentModal;
};

}  // namespace kastrell
