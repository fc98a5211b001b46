#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace kastrell {

/// Game time. It stands still within a frame and moves only by the steps that frames are given.
class FrameTime final : public Service<FrameTime> {
 public:
  /// Seconds since the application started.
  static double Now() { return Instance().now; }
  /// Seconds since the previous frame.
  static float Delta() { return Instance().delta; }
  static std::uint64_t FrameCount() { return Instance().frameCount; }

  void Advance(float seconds) {
    delta = seconds;
    now += seconds;
    ++frameCount;
  }

 private:
  double now = 0;
  float delta = 0;
  std::uint64_t frameCount = 0;
};

}  // namespace kastrell
