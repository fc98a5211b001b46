#pragma once

#include <optional>

#include "engine/platform/browser.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/device.h"

// The small services of a Linux desktop. They need the window to be open.
namespace kastrell {

class DesktopClipboard final : public Clipboard {
 public:
  std::string Text() const override;
  void SetText(const std::string& text) override;
};

class DesktopBrowser final : public Browser {
 public:
  void Open(const std::string& url) override;
};

class DesktopDevice final : public Device {
 public:
  DeviceInfo Info() override;

 private:
  std::optional<DeviceInfo> info;
};

}  // namespace kastrell
