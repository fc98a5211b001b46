/*
 * Listens to the log and turns each new error into a window and a report to the server. A log
 * entry passes through Handle, which refreshes the device values, drops entries that are no errors
 * and errors already seen, then shows the window and starts the post. The component writes to the
 * same log it listens to, so isHandling keeps its own lines from coming back in. Report gathers
 * the fields for both the post and the debug output.
 */
#include "shell/error_detector_ui.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/guarded.h"
#include "engine/core/text.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "model/constants.h"
#include "model/instance_registry.h"
#include "shell/service_master.h"

namespace kastrell {
namespace {

constexpr size_t maxReportedChars = 1950;

}  // namespace

void ErrorDetectorUI::OnWake() {
  closeButton->OnClick.Subscribe(*this, &ErrorDetectorUI::Hide);
  copyToClipboardButton->OnClick.Subscribe(*this, &ErrorDetectorUI::CopyToClipboard);
  Log::Instance().OnMessage.Subscribe(*this, &ErrorDetectorUI::OnLogMessageReceived);
  Hide();
}

void ErrorDetectorUI::Show() const { errorDetectorWindow->SetActive(true); }

void ErrorDetectorUI::Hide() const { errorDetectorWindow->SetActive(false); }

// Works on decoded code points, so a cut never splits a UTF-8 sequence. The dots come on top of
// the limit: "abcdef" with a limit of 4 gives "abcd...", and a text of just 4 characters comes
// back unchanged.
std::string ErrorDetectorUI::Truncate(std::string_view value, size_t maxChars) {
  const std::u32string characters = DecodeUtf8(value);
  if (characters.size() <= maxChars) return std::string(value);
  return EncodeUtf8(characters.substr(0, maxChars)) + "...";
}

void ErrorDetectorUI::OnLogMessageReceived(const LogEntry& entry) {
  // Handling an entry can itself write to the log, which calls this method again. Such nested
  // entries are dropped; without the flag they could recurse without end.
  if (std::exchange(isHandling, true)) return;
  // Whoever wrote to the log must not be thrown at.
  Guarded([&] { Handle(entry); });
  isHandling = false;
}

void ErrorDetectorUI::Handle(const LogEntry& entry) {
  SetDeviceValues();
  if (!entry.IsError()) return;

  errorText = fmt::format("Error: {}\n{}", entry.message, entry.origin);
  if (isDebug) LogValues();
  // The text includes the origin, so the same message from two places counts as two errors. insert
  // reports false for a text already in the set, which also covers texts put there beforehand.
  if (!ignoreErrorStringList.insert(errorText).second) return;

  errorTextLabel->SetText(errorText);
  Show();
  // The window appears either way; only the post, which runs as a task, needs an active owner.
  if (Owner().IsActive()) {
    StartTask(PostError());
  } else {
    Log::Info("The error was not posted: its reporter is inactive");
  }
}

// A failure here is logged and does not stop the report, as Handle ignores the result. Values not
// reached keep what they held: if the registry fails, the device is new but the count is the
// previous one.
bool ErrorDetectorUI::SetDeviceValues() {
  try {
    device = Device::Instance().Info();
    countPartsPlaced = InstanceRegistry::Instance().placedInstances.size();
    return true;
  } catch (const MissingReferenceError& error) {
    Log::Info(fmt::format("ErrorDetecotr NR: {}", error.what()));
  } catch (const std::exception& error) {
    Log::Info(fmt::format("ErrorDetecotr ex: {}", error.what()));
  }
  return false;
}

void ErrorDetectorUI::LogValues() const {
  Log::Info("errorText: " + errorText);
  for (const FormField& field : Report()) {
    // Keeps the player's ID and name and the API key out of the log. errorText is skipped because
    // it was written above in full, while Report holds it cut to maxReportedChars.
    const bool isPrivate = field.name.starts_with("player") || field.name == "apiKey";
    if (!isPrivate && field.name != "errorText") Log::Info(field.name + ": " + field.value);
  }
}

WebForm ErrorDetectorUI::Report() const {
  const ServiceMaster& player = ServiceMaster::Instance();
  return {{"version", Constants::applicationVersion},
          {"errorText", Truncate(errorText, maxReportedChars)},
          {"deviceModel", device.model},
          {"deviceType", device.type},
          {"deviceUniqueIdentifier", device.uniqueIdentifier},
          {"playerID", player.PlayerID()},
          {"playerName", player.PlayerName()},
          {"graphicsMemorySize", std::to_string(device.graphicsMemorySize)},
          {"operatingSystem", device.operatingSystem},
          {"operatingSystemFamily", device.operatingSystemFamily},
          {"systemMemorySize", std::to_string(device.systemMemorySize)},
          {"countPartsPlaced", std::to_string(countPartsPlaced)},
          {"apiKey", Constants::CloudApiKey()}};
}

Task ErrorDetectorUI::PostError() const {
  WebRequest request = WebRequest::PostForm(Constants::APIURL_ERROR(), Report());
  co_await request.Send();
  // The reply is read only for debugging. A failed post is not repeated, and the error's text
  // stays in the ignore list.
  if (!isDebug) co_return;
  const WebResponse& response = request.Response();
  Log::Info(response.IsSuccess() ? "Form upload complete!" : response.error + "\n" + response.text);
}

void ErrorDetectorUI::CopyToClipboard() const {
  try {
    // Not errorText: that follows repeated errors too, which the window does not.
    Clipboard::Instance().SetText(errorTextLabel->Text());
  } catch (const std::exception& error) {
    Log::Exception(
        std::runtime_error(std::string("Failed to copy to clipboard \n ") + error.what()));
  }
}

}  // namespace kastrell
