#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/platform/browser.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/device.h"

// The stand-ins with which tests watch and steer what lies outside the application.
namespace kastrell {

class TestClipboard final : public Clipboard {
 public:
  std::string text;
  bool isBroken = false;

  std::string Text() const override { return text; }
  void SetText(const std::string& value) override {
    if (isBroken) throw std::runtime_error("The clipboard is broken");
    text = value;
  }
};

class TestBrowser final : public Browser {
 public:
  std::vector<std::string> opened;

  void Open(const std::string& url) override { opened.push_back(url); }
};

class TestDevice final : public Device {
 public:
  DeviceInfo info{"Test model", "Desktop", "test-device", 512, "Test system", "Linux", 8192};
  bool isBroken = false;

  DeviceInfo Info() override {
    if (isBroken) throw std::runtime_error("The device does not answer");
    return info;
  }
};

/// What the application last asked of its window.
struct WindowRecord {
  std::optional<Bitmap> cursor;  ///< None for a system cursor.
  IVec2 cursorHotspot{0};
  bool isTextInputOn = false;
};

}  // namespace kastrell
