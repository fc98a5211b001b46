#pragma once

#include "engine/core/component.h"
#include "engine/core/template.h"

namespace kastrell {

class Button;

/// The main menu's links and its credits. Any of the buttons may be left out.
class Links final : public Component {
 public:
  Ref<Button> privacyPolicyButton;
  Ref<Button> creditsButton;
  Ref<Button> discordButton;
  Ref<Button> youTubeButton;
  Template NotificationModalTemplate;

  static void OnPriacyPolicyButtonClick();
  static void OnDiscordButtonClick();
  static void OnYouTubeButtonClick();
  void OnCreditsButtonClick() const;

 private:
  void OnWake() override;
};

}  // namespace kastrell
