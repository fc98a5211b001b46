/*
 * Fills a scene's header and offers its ways to other scenes. The title is looked up by the active
 * scene's name.
 */
#include "shell/navigation.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/label.h"
#include "model/constants.h"
#include "shell/scene_handler.h"

namespace kastrell {

void Navigation::OnWake() {
  // A scene without a title label skips the lookup, so it logs no error for a missing entry.
  if (!HeaderTitle) return;
  const std::string& sceneName = SceneManager::Instance().ActiveSceneName();
  const auto entry = Constants::sceneNavTitleDict.find(sceneName);
  if (entry == Constants::sceneNavTitleDict.end()) {
    // The label keeps the text it had; the scene goes on.
    Log::Error("Scene header error: There is no title for the scene " + sceneName);
  } else {
    HeaderTitle->SetText(entry->second);
  }
}

void Navigation::OnStart() {
  if (HeaderVersionText) HeaderVersionText->SetText("V" + Constants::applicationVersion);
}

void Navigation::MainMenuScene() { SceneHandler::LoadSceneWithFade(Constants::MainMenuSceneName); }

void Navigation::WeaponBuildScene() {
  SceneHandler::LoadSceneWithFade(Constants::WeaponBuildSceneName);
}

void Navigation::LoadBuildScene() {
  SceneHandler::LoadSceneWithFade(Constants::LoadBuildSceneName);
}

}  // namespace kastrell
