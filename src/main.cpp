/*
 * Starts the program. main hands Application the function that installs the desktop versions of
 * the platform services, registers the scenes, loads the main menu and then runs until the
 * application ends. A std::exception that escapes any of these steps is printed to stderr and
 * turned into a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/png.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/app_control.h"
#include "engine/platform/curl_http_client.h"
#include "engine/platform/desktop.h"
#include "engine/platform/sdl_window.h"
#include "engine/platform/window_size.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "engine/ui/control_map.h"
#include "model/constants.h"
#include "model/deployment.h"
#include "scenes/scenes.h"

namespace kastrell {
namespace {

// Info messages go out bare; others become, for example, "warning: text (origin)".
void Print(const LogEntry& entry) {
  const bool isInfo = entry.type == LogType::Info;
  const char* label = entry.IsError() ? "error" : "warning";
  const std::string line = isInfo
                               ? entry.message + '\n'
                               : fmt::format("{}: {} ({})\n", label, entry.message, entry.origin);
  std::fputs(line.c_str(), stderr);
}

void ProvideDesktopPlatform() {
  // Subscribed before the other services are set up, so that what they log on the way is printed
  // too.
  Log::Instance().OnMessage.Subscribe(Print);
  Folders::Provide(std::make_unique<Folders>(Folders::Locate()));
  const Bitmap icon = DecodePng(ReadFile(Folders::Asset("icon.png")));
  Window::Provide(
      std::make_unique<SdlWindow>(smallestWindowSize, Deployment::Instance().IsTouchPlatform()))
      .Show(icon);
  Clipboard::Provide(std::make_unique<DesktopClipboard>());
  Browser::Provide(std::make_unique<DesktopBrowser>());
  Device::Provide(std::make_unique<DesktopDevice>());
  HttpClient::Provide(std::make_unique<CurlHttpClient>());
  // For whole-program tests, which find the controls there.
  if (const char* path = std::getenv("KASTRELL_CONTROL_MAP")) {
    // The lambda keeps its own copy of the path, as the buffer that getenv returns may be
    // overwritten by later changes to the environment.
    AppControl::Instance().OnPresented.Subscribe(
        [map = std::string(path)] { ControlMap::Write(map); });
  }
}

}  // namespace
}  // namespace kastrell

int main() {
  using namespace kastrell;
  try {
    Application application(ProvideDesktopPlatform);
    RegisterScenes();
    // The scene is asked for by name, so the scenes must be registered by now.
    SceneManager::Instance().LoadNow(Constants::MainMenuSceneName);
    application.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Kastrell cannot run: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
