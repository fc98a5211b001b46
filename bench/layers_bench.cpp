// How long the layers panel takes on big builds, at 1000, 5000 and 20000 parts.

#include <benchmark/benchmark.h>

#include <optional>

#include "bench_editor.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "growth_reporter.h"
#include "model/layer_manager.h"
#include "model/selection_manager.h"
#include "panels/layers/layers_panel.h"

namespace kastrell {
namespace {

void SelectEverything() {
  auto& selection = SelectionManager::Instance();
  for (const auto& unit : selection.AvailableUnits) selection.Select(unit);
}

// From the Delete key with every part selected to the first frame drawn after it. Apart, so that a
// profiler can be told to count only this.
[[gnu::noinline]] void DeleteEverything(BenchEditor& editor) {
  editor.Send(KeyEvent{Key::Delete, true});
  editor.Send(KeyEvent{Key::Delete, false});
  editor.Frame();
}

void DeleteAll(benchmark::State& state) {
  std::optional<BenchEditor> editor;
  for (auto _ : state) {
    state.PauseTiming();
    editor.reset();
    editor.emplace(static_cast<int>(state.range(0)));
    SelectEverything();
    editor->Update();
    state.ResumeTiming();
    DeleteEverything(*editor);
    if (!LayerManager::Instance().LayerObjects().empty() ||
        !SelectionManager::Instance().AvailableUnits.empty()) {
      state.SkipWithError("parts left");
    }
  }
}

// A drawn frame of the layers list scrolling under the wheel, one notch down and back up.
void ScrollLayers(benchmark::State& state) {
  BenchEditor editor(static_cast<int>(state.range(0)));
  const auto* panel = LayerManager::Instance().layerGridUI->Get<LayersPanel>();
  Canvas::LayOutAll();
  editor.Send(MouseMoveEvent{RectOf(*panel->scrollPane).ScreenRect().Center()}, true);
  float notch = 1;
  for (auto _ : state) {
    notch = -notch;
    editor.Send(WheelEvent{{0, notch}}, true);
  }
  if (panel->scrollPane->MaxOffset() <= 0) state.SkipWithError("nothing to scroll");
}

BENCHMARK(DeleteAll)->Apply(AtGrowthSizes);
BENCHMARK(ScrollLayers)->Apply(AtGrowthSizes);

}  // namespace
}  // namespace kastrell
