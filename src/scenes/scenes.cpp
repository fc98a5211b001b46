#include "scenes/scenes.h"

#include "engine/core/scene_manager.h"
#include "engine/platform/outside/desktop_services.h"
#include "model/catalogue/catalogue.h"
#include "model/constants.h"
#include "model/settings_manager.h"
#include "scenes/editor/editor_scene.h"
#include "scenes/load_build_scene.h"
#include "scenes/menu/main_menu_scene.h"

namespace kastrell {

void RegisterScenes() {
  ProvideDesktopServices();
  SceneManager& scenes = SceneManager::Instance();
  scenes.Register(Constants::MainMenuSceneName, {{}, BuildMainMenuScene});
  scenes.Register(Constants::WeaponBuildSceneName,
                  {Catalogue::Instance().Preparations(), BuildEditorScene});
  scenes.Register(Constants::LoadBuildSceneName, {{}, BuildLoadBuildScene});
  // Read now, not only when the editor starts, so that every screen shows the chosen palette.
  SettingsManager::Instance().LoadSettings();
}

}  // namespace kastrell
