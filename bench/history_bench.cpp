// What deleting every part of a large build costs, with and without a long undo history of them.

#include <benchmark/benchmark.h>

#include <optional>

#include "bench_editor.h"
#include "engine/core/world.h"
#include "model/commands/command_manager.h"
#include "model/selection_manager.h"
#include "model/tags.h"

namespace kastrell {
namespace {

constexpr int partCount = 2000;

/// One drag of the whole selection by its first part, out of the drag threshold and on, each way
/// in turn so that the parts stay in view.
void DragSelection(BenchEditor& editor, bool rightwards) {
  const Vec2 grip = BenchEditor::ScreenPositionOf(0);
  const Vec2 to = grip + Vec2(rightwards ? 30 : -30, 0);
  editor.Send(MouseMoveEvent{grip});
  editor.Send(MouseButtonEvent{MouseButton::Left, true, grip});
  editor.Send(MouseMoveEvent{glm::mix(grip, to, 0.5f)});
  editor.Send(MouseMoveEvent{to});
  editor.Send(MouseButtonEvent{MouseButton::Left, false, to});
}

// From the Delete key to the frame after it, by which every part is gone with its steps.
void DeleteAll(benchmark::State& state) {
  const auto drags = static_cast<size_t>(state.range(0));
  std::optional<BenchEditor> editor;
  for (auto _ : state) {
    state.PauseTiming();
    editor.reset();
    editor.emplace(partCount);
    auto& selection = SelectionManager::Instance();
    for (const auto& unit : selection.AvailableUnits) selection.Select(unit);
    editor->Update();  // for the Delete button to follow the selection
    for (size_t drag = 0; drag < drags; ++drag) DragSelection(*editor, drag % 2 == 0);
    if (CommandManager::Instance().StepsDone() != drags) {
      state.SkipWithError("not every drag was recorded");
      break;
    }
    state.ResumeTiming();

    editor->Send(KeyEvent{Key::Delete, true});
    editor->Update();

    state.PauseTiming();
    editor->Send(KeyEvent{Key::Delete, false});
    const char* left = World::CountWithTag(Tags::part) != 0             ? "parts are left"
                       : !CommandManager::Instance().Commands().empty() ? "steps are left"
                                                                        : nullptr;
    if (left) {
      state.SkipWithError(left);
      break;
    }
    state.ResumeTiming();
  }
}

BENCHMARK(DeleteAll)->ArgName("drags")->Arg(0)->Arg(200)->Iterations(2)->UseRealTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace kastrell
