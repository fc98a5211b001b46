#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace kastrell {

/// What the game may ask of the frame loop, and hear from it.
class AppControl final : public Service<AppControl> {
 public:
  /// With true when the window is minimised, with false when it is back.
  Event<bool> OnPause;
  /// After each frame that reached the screen.
  Event<> OnPresented;

  /// Ends the run after this frame.
  static void Quit() { Instance().isQuitting = true; }
  static bool IsQuitting() { return Instance().isQuitting; }

  /// Frames a second at most. -1 stands for the platform's default of 60.
  static void SetTargetFrameRate(int rate) { Instance().targetFrameRate = rate; }
  static int TargetFrameRate() { return Instance().targetFrameRate; }

  /// The loop slows down while nothing changes on screen, except after a frame that calls this.
  static void KeepFullPace() { Instance().wantsFullPace = true; }
  static bool TakeFullPaceRequest() { return std::exchange(Instance().wantsFullPace, false); }

 private:
  bool isQuitting = false;
  bool wantsFullPace = false;
  int targetFrameRate = -1;
};

}  // namespace kastrell
