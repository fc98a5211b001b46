#pragma once

#include <gmock/gmock.h>

#include "engine/core/scene_manager.h"
#include "engine/ui/label.h"
#include "model/constants.h"
#include "support/app_fixture.h"

namespace kastrell {

class ShellFixture : public AppFixture {
 public:
  const std::string& menu = Constants::MainMenuSceneName;
  const std::string& editor = Constants::WeaponBuildSceneName;
  const std::string& savedBuilds = Constants::LoadBuildSceneName;

  static std::string ActiveScene() { return SceneManager::Instance().ActiveSceneName(); }
  static std::string TextOf(std::string_view name) { return Find<Label>(name).Text(); }

  [[nodiscard]] bool Reaches(const std::string& scene) {
    return StepUntil([&] { return ActiveScene() == scene; });
  }

  /// Clicks, and lets dialogs finish opening and closing.
  void Choose(std::string_view name) {
    Click(name);
    StepSeconds(0.3f);
  }

  /// A new component on an object of its own. It starts in the next frame.
  template <class T>
  static T& Spawn() {
    return Object::Create("Spawned").Add<T>();
  }
};

}  // namespace kastrell
