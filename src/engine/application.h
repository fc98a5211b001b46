#pragma once

#include <functional>

#include "engine/core/service.h"

namespace kastrell {

/// One run of the program: it owns the services and makes the frames. Game code reaches it through
/// AppControl.
class Application {
 public:
  /// `providePlatform` provides Folders, Window, Clipboard, Browser, Device and HttpClient.
  explicit Application(const std::function<void()>& providePlatform);
  ~Application();

  /// Makes frames in real time until something quits.
  void Run();

  /// One frame, `seconds` after the last. True when it changed what is on screen.
  bool Frame(float seconds);
  void FrameWithoutDrawing(float seconds);
  /// Shows things as they are now, without a frame passing. True when the screen changed.
  bool Draw();

 private:
  void Update(float seconds);
  void HandleInput();
  void EndFrame();

  ServiceScope services;
  double lastActivity = 0;  ///< Game time of the latest input or change on screen.
};

}  // namespace kastrell
