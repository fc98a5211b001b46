/*
 * Ties the shared services to the life of one instance: OnWake claims the role, OnStart loads the
 * settings, and OnDestroy empties what would outlive the scene.
 */
#include "model/game_control.h"

#include "engine/core/guarded.h"
#include "engine/gfx/camera.h"
#include "engine/platform/app_control.h"
#include "model/instance_registry.h"
#include "model/selection_manager.h"
#include "model/settings_manager.h"

namespace kastrell {

void GameControl::OnWake() {
  Guarded({.place = "GameControl Awake"}, [this] {
    // A second instance removes itself before it subscribes, so the first keeps the role.
    if (instance) return DestroyNow();
    instance = this;
    SettingsManager::Instance().OnBackgroundColorChanged.Subscribe(*this, [](const auto& args) {
      if (Camera* camera = Camera::Main()) camera->backgroundColor = args.color;
    });
  });
}

void GameControl::OnStart() {
  SettingsManager& settings = SettingsManager::Instance();
  settings.ResetDefaultSettings();
  settings.LoadSettings();
  // Read after LoadSettings, so that a loaded limit counts rather than the default.
  AppControl::SetTargetFrameRate(settings.FPSLimit);
}

void GameControl::OnDestroy() {
  // A duplicate that OnWake turned away must not clear the first one's selection.
  if (instance != this) return;
  Guarded({.place = "GameControl", .destroyed = "  MR: ", .other = "  MR: "}, [] {
    SelectionManager& selection = SelectionManager::Instance();
    selection.DeselectAll();
    selection.RemoveAllAvailableUnits();
    // A tool that held these off has gone with the scene and cannot give them back.
    selection.DoSelectionBox = true;
    selection.IsSelectingAllowed = true;
    InstanceRegistry::Instance().ClearPlacedInstances();
  });
}

}  // namespace kastrell
