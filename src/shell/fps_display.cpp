/*
 * Counts frames and their time while the display is on, and writes the rate about once a second.
 * The settings events switch both the counting and the text object.
 */
#include "shell/fps_display.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/platform/app_control.h"
#include "engine/ui/label.h"
#include "model/settings_manager.h"

namespace kastrell {

void FPSDisplay::OnWake() {
  SettingsManager& settings = SettingsManager::Instance();
  settings.OnShowFPSOn.Subscribe(*this, &FPSDisplay::OnShowFPSOn);
  settings.OnShowFPSOff.Subscribe(*this, &FPSDisplay::OnShowFPSOff);
}

void FPSDisplay::OnShowFPSOn() {
  // The event alone is not enough: the setting must already hold its new value when the event is
  // raised.
  if (!SettingsManager::Instance().ShowFPS()) return;
  FPSTextObject->SetActive(true);
  showFPS = true;
}

void FPSDisplay::OnShowFPSOff() {
  if (SettingsManager::Instance().ShowFPS()) return;
  showFPS = false;
  FPSTextObject->SetActive(false);
}

void FPSDisplay::Update() {
  if (!showFPS) return;
  // An idle loop slows down on purpose, which would read as a slow machine.
  AppControl::KeepFullPace();
  time += FrameTime::Delta();
  ++frameCount;
  if (time < pollingTime) return;
  // Divides by the time really measured: 61 frames in 1.02 seconds show 60 FPS, and 0.02 seconds
  // carry over.
  FpsText->SetText(fmt::format("{} FPS", std::lrint(static_cast<float>(frameCount) / time)));
  frameCount = 0;
  time -= pollingTime;
}

}  // namespace kastrell
