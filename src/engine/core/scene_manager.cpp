/*
 * Swaps scenes in steps: LoadAsync records the request, and successive calls of Advance run one
 * preparation each, then activate the scene on a later call once that is allowed. The SceneLoad
 * shared with the caller carries progress out and permission in.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/guarded.h"
#include "engine/core/world.h"

namespace kastrell {

void SceneManager::Register(std::string_view name, Scene scene) {
  scenes[std::string(name)] = std::move(scene);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name) {
  if (!scenes.contains(name)) throw std::out_of_range("There is no scene " + std::string(name));
  loadingName = name;
  nextPreparation = 0;
  load = std::make_shared<SceneLoad>();
  return load;
}

void SceneManager::LoadNow(std::string_view name) {
  LoadAsync(name);
  while (IsLoading()) Advance();
}

void SceneManager::Advance() {
  if (!load) return;
  const Scene& scene = scenes.at(loadingName);
  const size_t count = scene.preparations.size();
  if (nextPreparation < count) {
    Guarded(scene.preparations[nextPreparation++]);
    const float share = static_cast<float>(nextPreparation) / static_cast<float>(count);
    // With three preparations, the first leaves progress at 0.3 and the last at 0.9.
    load->progress = SceneLoad::prepared * share;
    return;
  }
  load->progress = SceneLoad::prepared;
  if (load->allowActivation) Activate(scene);
}

void SceneManager::Activate(const Scene& scene) {
  // Cleared before the build runs, so that a load requested by the build is not wiped out here.
  const auto finished = std::exchange(load, nullptr);
  World& world = World::Instance();
  world.EndScene();
  activeName = loadingName;
  world.Build(scene.build);
  finished->progress = 1;
  finished->isDone = true;
}

}  // namespace kastrell
