/*
 * Reads the clipboard, opens links and describes the machine by way of SDL, uname and sysfs. The
 * description is gathered at the first request and then kept, so later requests read no files and
 * get the same values. A clipboard that cannot be set throws, while a link that cannot be opened
 * is only logged.
 */
#include "engine/platform/desktop.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "engine/core/log.h"
#include "engine/store/preferences.h"

namespace kastrell {
namespace {

std::string FirstLine(const char* path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line;
}

/// Random rather than taken from the hardware, so that it says nothing about the machine.
std::string InstallationIdentifier() {
  constexpr std::string_view key = "DeviceIdentifier";
  std::string identifier = Preferences::GetString(key);
  if (identifier.empty()) {
    std::random_device random;
    // Each draw is padded to eight hex digits, so four of them make 32 characters whatever their
    // values.
    for (int i = 0; i < 4; ++i) identifier += fmt::format("{:08x}", random());
    Preferences::SetString(key, identifier);
  }
  return identifier;
}

DeviceInfo ReadDeviceInfo() {
  utsname system{};
  uname(&system);
  const std::string model = FirstLine("/sys/class/dmi/id/product_name");
  // A missing file gives an empty line, which strtoull reads as 0. Otherwise the shift by 20 turns
  // bytes into megabytes: 8589934592 becomes 8192.
  const std::string videoBytes = FirstLine("/sys/class/drm/card0/device/mem_info_vram_total");
  return {
      .model = model.empty() ? "PC" : model,
      .type = "Desktop",
      .uniqueIdentifier = InstallationIdentifier(),
      .graphicsMemorySize = static_cast<int>(std::strtoull(videoBytes.c_str(), nullptr, 10) >> 20),
      .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
      .operatingSystemFamily = "Linux",
      .systemMemorySize = SDL_GetSystemRAM(),
  };
}

}  // namespace

std::string DesktopClipboard::Text() const {
  // SDL hands over a copy that must be released with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopClipboard::SetText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

void DesktopBrowser::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
  }
}

DeviceInfo DesktopDevice::Info() {
  if (!info) info = ReadDeviceInfo();
  return *info;
}

}  // namespace kastrell
