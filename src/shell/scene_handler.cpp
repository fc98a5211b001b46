/*
 * Runs scene changes as tasks that go on over many frames: a plain load, a load behind a progress
 * bar, or a fade on a canvas that outlives scenes. The static fader and the scene manager's
 * loading state together form the gate that a change must pass before it starts. The fade and the
 * progress bar also start a poller, which waits for bLoadDone and then drops the shared canvas.
 */
#include "shell/scene_handler.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/app_control.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "model/constants.h"
#include "shell/modal_manager.h"
#include "shell/modal_ui.h"

namespace kastrell {
namespace {

constexpr float captionStep = 0.1f;  ///< The jump in progress that earns the next caption.
constexpr float pollSeconds = 0.1f;
constexpr int transitionSortOrder = 1000;

}  // namespace

// The fader covers the darkening half of a fade, when no load has begun yet. It is cleared once
// the scene is there, so a new change may start while the last fade is still clearing.
bool SceneHandler::IsChangingScene() { return fader || SceneManager::Instance().IsLoading(); }

void SceneHandler::ChangeScene(std::string_view sceneName) {
  if (!IsChangingScene()) StartTask(LoadSceneAsync(std::string(sceneName)));
}

// The name is taken by value because the task outlives the call, and a view could dangle.
Task SceneHandler::LoadSceneAsync(std::string sceneName) {
  const auto load = SceneManager::Instance().LoadAsync(sceneName);
  co_await Until([&] { return load->isDone; });
}

void SceneHandler::ChangeSceneWithModalWarning(std::string_view sceneName) {
  changeSceneName = sceneName;
  if (!AlertModalTemplate) return;
  CurrentModal = ModalManager::Instance().OpenModal(
      AlertModalTemplate, "Return to main menu?",
      "Are you sure you want to return to main menu? \n Click Ok to return to the main menu.");
  CurrentModal->Get<ModalUI>()->OnModalOKClicked.Subscribe(
      *this, &SceneHandler::OnModalNavigateHomeConfirmed);
}

// ChangeScene tests the gate again, so an OK given during another change does nothing.
void SceneHandler::OnModalNavigateHomeConfirmed() { ChangeScene(changeSceneName); }

void SceneHandler::LoadSceneWithProgressBar(std::string_view sceneName) {
  if (IsChangingScene()) return;
  loaderCanvas->SetActive(true);
  SetLoadingProgressStringList(sceneName);
  StartTask(LoadSceneAsyncWithProgressBar(std::string(sceneName)));
}

void SceneHandler::SetLoadingProgressStringList(std::string_view sceneName) {
  if (sceneName == Constants::WeaponBuildSceneName) {
    loadingProgressStringList = Constants::BuildSceneLoadingStringList;
  }
}

Task SceneHandler::LoadSceneAsyncWithProgressBar(std::string sceneName) {
  WaitForLoad();
  const auto load = SceneManager::Instance().LoadAsync(sceneName);
  // Activation is held back until the load is prepared, so that the bar can show full first.
  load->allowActivation = false;
  size_t caption = 0;
  float previous = 0;
  while (!load->isDone) {
    load->allowActivation = load->progress >= SceneLoad::prepared;
    progressBar->fillAmount = load->allowActivation ? 1 : load->progress;
    if (!load->allowActivation) {
      ShowCaption(caption);
      // The gain is measured from the previous frame: 0.2 to 0.35 moves on a caption, while steps
      // of 0.05 never do.
      if (load->progress - previous > captionStep) ++caption;
      previous = load->progress;
    }
    co_await NextFrame();
  }
  bLoadDone = true;
  if (loadingProgressText) loadingProgressText->Owner().SetActive(false);
  if (loaderCanvas) loaderCanvas->SetActive(false);
}

void SceneHandler::ShowCaption(size_t index) const {
  if (!loadingProgressText || loadingProgressStringList.empty()) return;
  loadingProgressText->Owner().SetActive(true);
  // The index wraps round: with three captions, index 4 shows the second.
  loadingProgressText->SetText(loadingProgressStringList[index % loadingProgressStringList.size()]);
}

void SceneHandler::LoadSceneWithFade(std::string_view level, float fadeDuration, Color fadeColor) {
  if (IsChangingScene()) return;
  // The new handler sits on the canvas kept across scenes, so it lives to run the fade back.
  Object& transition = TransitionCanvas().AddChild("Transition");
  transition.Add<SceneHandler>().StartFade(level, fadeDuration, fadeColor);
}

void SceneHandler::StartFade(std::string_view level, float fadeDuration, Color fadeColor) {
  if (!IsChangingScene()) StartTask(RunFade(std::string(level), fadeDuration, fadeColor));
}

Task SceneHandler::RunFade(std::string level, float fadeDuration, Color fadeColor) {
  fader = this;
  WaitForLoad();
  overlay = AddElement(TransitionCanvas(), "Fade", Anchor::Fill).Add<Image>(fadeColor);
  overlay->Owner().SetSiblingIndex(0);

  co_await FadeOverlay(0, 1, fadeDuration / 2);
  co_await LoadSceneAsync(level);
  // From here another fade may start and become the fader, which keeps the canvas from being
  // dropped under it.
  fader = nullptr;
  overlay->takesHits = false;
  co_await FadeOverlay(1, 0, fadeDuration / 2);

  // Not before: the poller would cut the fade back short.
  bLoadDone = true;
  DropTransitionCanvas();
}

Task SceneHandler::FadeOverlay(float from, float to, float seconds) const {
  // At 0.125 of 0.5 seconds a fade from 0 to 1 has alpha 0.25. With zero seconds the loop is
  // skipped, and so is the division.
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += FrameTime::Delta();
    overlay->color.a = glm::mix(from, to, std::min(elapsed / seconds, 1.f));
    co_await NextFrame();
  }
  overlay->color.a = to;
  co_await EndOfFrame();
}

void SceneHandler::WaitForLoad() { StartTask(PollLoad()); }

Task SceneHandler::PollLoad() const {
  while (!bLoadDone) co_await Seconds(pollSeconds);
  DropTransitionCanvas();
}

Object& SceneHandler::TransitionCanvas() {
  if (!transitionCanvas) {
    transitionCanvas = Object::Create("TransitionCanvas");
    transitionCanvas->KeepAcrossScenes();
    transitionCanvas->Add<UiRect>();
    transitionCanvas->Add<Canvas>().sortOrder = transitionSortOrder;
  }
  return *transitionCanvas;
}

// The reference is emptied along with the destruction, so the next fade builds a new canvas.
void SceneHandler::DropTransitionCanvas() {
  // A fade that began during the last one's way back still needs the canvas.
  if (transitionCanvas && !fader) std::exchange(transitionCanvas, nullptr)->Destroy();
}

void SceneHandler::OnDestroy() {
  // A handler that goes with its scene in mid-fade must not leave the screen covered.
  if (fader != this) return;
  // DropTransitionCanvas does nothing while a fader is set, so this comes first.
  fader = nullptr;
  DropTransitionCanvas();
}

void SceneHandler::OnApplicationQuitClick() { ExitApplication(); }

void SceneHandler::ExitApplication() { AppControl::Quit(); }

}  // namespace kastrell
