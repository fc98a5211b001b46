/*
 * Loads the build named in GameManager when the editor starts. The first component to wake becomes
 * the instance; a later one destroys itself, and the checks against instance keep it from loading
 * or clearing the name.
 */
#include "storage/loaded_build_manager.h"

#include "engine/core/guarded.h"
#include "storage/game_manager.h"
#include "storage/save_build_manager.h"

namespace kastrell {

void LoadedBuildManager::OnWake() {
  Guarded({.place = "LoadedBuildManager awake"}, [this] {
    if (instance) return Destroy();
    instance = this;
  });
}

void LoadedBuildManager::OnStart() {
  const auto& name = GameManager::Instance().SaveFileToLoad;
  if (instance != this || !name) return;
  Guarded({.place = "LoadedBuildManager Start"},
          [&name] { SaveBuildManager::LoadInstances(*name); });
}

void LoadedBuildManager::OnDestroy() {
  if (instance == this) GameManager::InitGame();
}

}  // namespace kastrell
