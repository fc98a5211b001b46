/*
 * Connects the main menu's buttons to web pages and to the credits dialog. OnWake binds whichever
 * buttons the scene provides; a click then opens an address from Constants in the browser, or a
 * modal.
 */
#include "shell/links.h"

#include "engine/platform/browser.h"
#include "engine/ui/button.h"
#include "model/constants.h"
#include "shell/modal_manager.h"

namespace kastrell {
namespace {

constexpr auto credits =
    "The Kastrell project\n"
    "Weapon parts, interface design, development\n"
    "\n"
    "Libraries\n"
    "SDL, FreeType, HarfBuzz, Fontconfig, libspng, libcurl,\n"
    "OpenSSL, GLM, fmt, nlohmann/json, utf8proc, stb_textedit\n"
    "\n"
    "Fonts\n"
    "Inter, Material Icons";

}  // namespace

void Links::OnWake() {
  // Tests the reference first, so a scene may leave out a button and still bind the others.
  const auto bind = [this](const Ref<Button>& button, const std::function<void()>& action) {
    if (button) button->OnClick.Subscribe(*this, action);
  };
  bind(privacyPolicyButton, OnPriacyPolicyButtonClick);
  bind(discordButton, OnDiscordButtonClick);
  bind(youTubeButton, OnYouTubeButtonClick);
  bind(creditsButton, [this] { OnCreditsButtonClick(); });
}

void Links::OnPriacyPolicyButtonClick() { Browser::Instance().Open(Constants::PrivacyNoticeURL()); }

void Links::OnDiscordButtonClick() { Browser::Instance().Open(Constants::DiscordLinkURL()); }

void Links::OnYouTubeButtonClick() { Browser::Instance().Open(Constants::YouTubeLinkURL()); }

// Four arguments choose the overload with a header: "Credits" goes there, "Courtesy of" is the
// title, and the list is the bold message.
void Links::OnCreditsButtonClick() const {
  ModalManager::Instance().OpenModal(NotificationModalTemplate, "Credits", "Courtesy of", credits);
}

}  // namespace kastrell
