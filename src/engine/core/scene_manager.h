#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace kastrell {

struct Scene {
  /// Slow work that may run while the old scene is still shown, one step a frame.
  std::vector<std::function<void()>> preparations;
  /// Makes the scene's objects.
  std::function<void()> build;
};

/// A scene change under way.
struct SceneLoad {
  /// Progress stops here until the scene may activate.
  static constexpr float prepared = 0.9f;

  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

/// Knows the scenes by name and replaces one with another between frames.
class SceneManager final : public Service<SceneManager> {
 public:
  void Register(std::string_view name, Scene scene);

  /// Throws std::out_of_range for an unknown name. A load under way is abandoned.
  std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
  /// Prepares and activates in one go. Not for use within a frame.
  void LoadNow(std::string_view name);

  bool IsLoading() const { return load != nullptr; }
  const std::string& ActiveSceneName() const { return activeName; }

  /// Takes the next step of the load under way, at the start of a frame.
  void Advance();

 private:
  void Activate(const Scene& scene);

  std::map<std::string, Scene, std::less<>> scenes;
  std::string activeName;
  std::string loadingName;
  std::shared_ptr<SceneLoad> load;
  size_t nextPreparation = 0;
};

}  // namespace kastrell
