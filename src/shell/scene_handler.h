#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/template.h"

namespace kastrell {

class Image;
class Label;

/// Changes the scene: plainly, behind a loading screen, or with a fade through a colour. While one
/// change is under way no other starts.
class SceneHandler final : public Component {
 public:
  static constexpr float duration = 1;  ///< Seconds of a whole fade, there and back.
  static constexpr Color color = Color::black;

  Template AlertModalTemplate;
  Ref<Object> loaderCanvas;
  Ref<Image> progressBar;
  Ref<Label> loadingProgressText;  ///< Optional.
  std::vector<std::string> loadingProgressStringList;
  Ref<Object> CurrentModal;

  void ChangeScene(std::string_view sceneName);
  /// Asks whether to return to the main menu, and loads the scene on OK.
  void ChangeSceneWithModalWarning(std::string_view sceneName);
  void LoadSceneWithProgressBar(std::string_view sceneName);
  void SetLoadingProgressStringList(std::string_view sceneName);

  static void LoadSceneWithFade(std::string_view level, float fadeDuration = duration,
                                Color fadeColor = color);
  /// Fades with this handler. The fade back is seen only if the handler outlives the scene.
  void StartFade(std::string_view level, float fadeDuration, Color fadeColor);

  /// True from the start of a change until the new scene is there.
  static bool IsChangingScene();

  /// Looks every tenth of a second until this handler's change is over, and then clears away what a
  /// fade has left. It ends with the handler.
  void WaitForLoad();

  static void OnApplicationQuitClick();
  static void ExitApplication();

 private:
  void OnDestroy() override;

  void OnModalNavigateHomeConfirmed();
  static Task LoadSceneAsync(std::string sceneName);
  Task LoadSceneAsyncWithProgressBar(std::string sceneName);
  void ShowCaption(size_t index) const;
  Task RunFade(std::string level, float fadeDuration, Color fadeColor);
  Task FadeOverlay(float from, float to, float seconds) const;
  Task PollLoad() const;
  static Object& TransitionCanvas();
  static void DropTransitionCanvas();

  static inline Ref<Object> transitionCanvas;
  static inline Ref<SceneHandler> fader;  ///< Whose fade has yet to bring its scene.

  std::string changeSceneName;
  Ref<Image> overlay;
  bool bLoadDone = false;
};

}  // namespace kastrell
