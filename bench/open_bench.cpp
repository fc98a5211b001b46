// How long a saved build takes to open, and the editor to close, at 1000 to 20000 parts.

#include <benchmark/benchmark.h>

#include "bench_editor.h"
#include "engine/core/scene_manager.h"
#include "growth_reporter.h"
#include "model/constants.h"
#include "model/layer_manager.h"
#include "storage/game_manager.h"
#include "storage/save_build_manager.h"

namespace kastrell {
namespace {

constexpr const char* buildName = "Bench";

void Save(BenchEditor& editor, benchmark::State& state) {
  if (!SaveBuildManager::Instance().SaveInstances(buildName, false)) state.SkipWithError("unsaved");
  for (int i = 0; i < 5; ++i) editor.Update();  // lets the preview finish
}

void ShowScene(BenchEditor& editor, const std::string& scene) {
  SceneManager::Instance().LoadNow(scene);
  editor.Frame();
}

/// As the saved-builds screen hands the build over: the editor starts and reads it.
void OpenSaved(BenchEditor& editor) {
  GameManager::Instance().SaveFileToLoad = buildName;
  ShowScene(editor, Constants::WeaponBuildSceneName);
}

bool IsOpened(benchmark::State& state) {
  const bool isOpened =
      LayerManager::Instance().LayerObjects().size() == static_cast<size_t>(state.range(0));
  if (!isOpened) state.SkipWithError("rows missing");
  return isOpened;
}

// From the menu to the editor's first frame with the build on it.
void Open(benchmark::State& state) {
  BenchEditor editor(static_cast<int>(state.range(0)));
  Save(editor, state);
  for (auto _ : state) {
    state.PauseTiming();
    ShowScene(editor, Constants::MainMenuSceneName);
    state.ResumeTiming();
    OpenSaved(editor);
    if (!IsOpened(state)) break;
  }
}

// From an opened build to the menu's first frame.
void Leave(benchmark::State& state) {
  BenchEditor editor(static_cast<int>(state.range(0)));
  Save(editor, state);
  ShowScene(editor, Constants::MainMenuSceneName);
  for (auto _ : state) {
    state.PauseTiming();
    OpenSaved(editor);
    const bool isOpened = IsOpened(state);
    state.ResumeTiming();
    if (!isOpened) break;
    ShowScene(editor, Constants::MainMenuSceneName);
  }
}

BENCHMARK(Open)->Apply(AtGrowthSizes);
BENCHMARK(Leave)->Apply(AtGrowthSizes);

}  // namespace
}  // namespace kastrell
