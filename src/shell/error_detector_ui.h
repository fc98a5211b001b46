#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/web_request.h"

namespace kastrell {

class Button;
class Label;

/// Shows each distinct error of the log in a window and reports it to the server, once. It listens
/// from the moment it wakes, so that it hears of a scene that fails to start.
class ErrorDetectorUI final : public Component {
 public:
  Ref<Label> errorTextLabel;
  Ref<Button> closeButton;
  Ref<Button> copyToClipboardButton;
  Ref<Object> errorDetectorWindow;
  std::unordered_set<std::string> ignoreErrorStringList;  ///< Neither shown nor posted (again).
  bool isDebug = false;

  void Show() const;
  void Hide() const;

  /// Counts characters, not bytes, and marks a cut with "...".
  static std::string Truncate(std::string_view value, size_t maxChars);

 private:
  void OnWake() override;

  void OnLogMessageReceived(const LogEntry& entry);
  void Handle(const LogEntry& entry);
  bool SetDeviceValues();
  void LogValues() const;
  WebForm Report() const;
  Task PostError() const;
  void CopyToClipboard() const;

  std::string errorText;
  DeviceInfo device;
  size_t countPartsPlaced = 0;
  bool isHandling = false;
};

}  // namespace kastrell
