// How the editing steps grow with the build, on rifles whose parts lie at each other's attach
// points, so that every dragged point has partners in range.
//
// As in the program, a drawn frame comes before each timed step: it leaves the caches as a real
// step finds them, and it reads every drawn object's place, which the next move must then mark.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "bench_editor.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "growth_reporter.h"
#include "model/commands/command_manager.h"
#include "model/selection_manager.h"
#include "model/settings_manager.h"

namespace kastrell {
namespace {

using Layout = BenchEditor::Layout;

// Out of the drag threshold, or a press would still be a click.
constexpr Vec2 pastThreshold{12, 0};

SelectionManager& Selection() { return SelectionManager::Instance(); }

void SelectAllAtOnce() {
  for (const auto& unit : Selection().AvailableUnits) Selection().Select(unit);
}

int Size(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void Check(benchmark::State& state, bool condition, const char* what) {
  if (!condition) state.SkipWithError(what);
}

/// Draws a frame without timing it.
void DrawUntimed(benchmark::State& state, BenchEditor& editor) {
  state.PauseTiming();
  editor.Frame();
  state.ResumeTiming();
}

// The press on a part, which selects it (or keeps the whole selection) and takes it along.
void Press(benchmark::State& state, bool all) {
  BenchEditor editor(Size(state), Layout::Rifles);
  if (all) SelectAllAtOnce();
  const Vec2 grip = BenchEditor::ScreenPositionOf(0);
  editor.Send(MouseMoveEvent{grip});

  for (auto _ : state) {
    DrawUntimed(state, editor);
    editor.Send(MouseButtonEvent{MouseButton::Left, true, grip});
    state.PauseTiming();
    // Called off, the press puts back the selection it made and its release does nothing.
    editor.Send(KeyEvent{Key::Escape, true});
    editor.Send(KeyEvent{Key::Escape, false});
    editor.Release(grip);
    state.ResumeTiming();
  }
  Check(state, Selection().SelectedUnits.size() == (all ? static_cast<size_t>(Size(state)) : 0),
        "selection");
}

void PressOne(benchmark::State& state) { Press(state, false); }
void PressAll(benchmark::State& state) { Press(state, true); }

// One frame's update while parts follow the pointer, with their attach-point markers coloured.
void DragFrame(benchmark::State& state, bool all, bool framed = true) {
  BenchEditor editor(Size(state), Layout::Rifles);
  SettingsManager::Instance().ShowSelectedHighlightBox = framed;
  if (all) SelectAllAtOnce();
  const Vec2 grip = BenchEditor::ScreenPositionOf(0);
  editor.Press(grip);
  const Vec2 held = grip + pastThreshold;
  editor.Send(MouseMoveEvent{held});
  float offset = 0;
  for (auto _ : state) {
    DrawUntimed(state, editor);
    offset = offset > 0 ? -2 : 2;
    editor.Send(MouseMoveEvent{held + Vec2(offset, 1)});
  }
  Check(state, Selection().IsDraggingPart, "nothing was dragged");
  Check(state, Selection().SelectedUnits.size() == (all ? static_cast<size_t>(Size(state)) : 1),
        "selection");
  editor.Release(held);
}

void DragOneFrame(benchmark::State& state) { DragFrame(state, false); }
void DragAllFrame(benchmark::State& state) { DragFrame(state, true); }
void DragAllFrameUnframed(benchmark::State& state) { DragFrame(state, true, false); }

enum class DragPhase : std::uint8_t { Start, Release };

// A drag of every part, out of the drag threshold, a pixel on and let go, each step after a drawn
// frame; only `timed` is timed. Start is the first frame of the drag: the survey of the attach
// points made and every marker shown. Release is the move recorded, then each dragged point
// snapped.
void DragAllRounds(benchmark::State& state, DragPhase timed) {
  BenchEditor editor(Size(state), Layout::Rifles);
  SelectAllAtOnce();
  const auto timing = [&](DragPhase phase, bool isOn) {
    if (phase != timed) return;
    isOn ? state.ResumeTiming() : state.PauseTiming();
  };
  float way = 1;
  for (auto _ : state) {
    state.PauseTiming();
    const Vec2 grip = BenchEditor::ScreenPositionOf(0);
    const Vec2 held = grip + way * pastThreshold;
    const Vec2 letGo = held + way * Vec2(0, 1);
    way = -way;  // so that the build stays in view
    editor.Press(grip);
    editor.Frame();
    timing(DragPhase::Start, true);
    editor.Send(MouseMoveEvent{held});
    timing(DragPhase::Start, false);
    const bool dragging = Selection().IsDraggingPart;
    editor.Send(MouseMoveEvent{letGo});
    editor.Frame();
    timing(DragPhase::Release, true);
    editor.Release(letGo);
    timing(DragPhase::Start, true);
    Check(state, dragging && !Selection().IsDraggingPart, "nothing was dragged");
  }
}

void DragAllStart(benchmark::State& state) { DragAllRounds(state, DragPhase::Start); }
void ReleaseAll(benchmark::State& state) { DragAllRounds(state, DragPhase::Release); }

// A click on the header's Undo or Redo after a drag of every part, until the frame after it. Or,
// `alone`, only the button's own step, without the press, the release and the frame after it.
void Step(benchmark::State& state, bool timesUndo, bool alone = false) {
  BenchEditor editor(Size(state), Layout::Rifles);
  SelectAllAtOnce();
  const Vec2 grip = BenchEditor::ScreenPositionOf(0);
  editor.Press(grip);
  editor.Send(MouseMoveEvent{grip + pastThreshold});
  editor.Send(MouseMoveEvent{grip + pastThreshold + Vec2(0, 1)});
  editor.Release(grip + pastThreshold + Vec2(0, 1));
  Canvas::LayOutAll();
  struct Target {
    Ref<Button> button;
    Vec2 at;
  };
  const auto target = [](const char* name) {
    const Object& found = *Ref(World::Find(name));
    return Target{found.Get<Button>(), Ref(found.Get<UiRect>())->ScreenRect().Center()};
  };
  const Target undo = target("Undo");
  const Target redo = target("Redo");
  const auto click = [&](const Target& on) {
    if (alone) return on.button->OnClick.Raise();
    editor.Press(on.at);
    editor.Release(on.at);
    editor.Update();
  };
  // Only the click of the kind timed counts; the other brings the build back for the next round.
  const auto timed = [&](bool isTimed, const Target& on) {
    state.PauseTiming();
    editor.Frame();
    if (!isTimed) click(on);
    state.ResumeTiming();
    if (isTimed) click(on);
  };
  for (auto _ : state) {
    timed(timesUndo, undo);
    const bool isUndone = CommandManager::Instance().StepsDone() == 0;
    timed(!timesUndo, redo);
    Check(state, isUndone && CommandManager::Instance().StepsDone() == 1, "no step taken");
  }
}

void UndoDragAll(benchmark::State& state) { Step(state, true); }
void RedoDragAll(benchmark::State& state) { Step(state, false); }
void UndoStepAlone(benchmark::State& state) { Step(state, true, true); }

// The band over every part let go, or the click on the empty canvas that deselects them, until
// the panels have followed. The band's glide across the screen is not timed.
void Band(benchmark::State& state, bool timesSelecting) {
  BenchEditor editor(Size(state), Layout::Rifles);
  const Vec2 from = editor.EmptySpot();
  const Vec2 to = Camera::Main()->WorldToScreen(Vec3(editor.PartArea().max, 0)) + Vec2(20);
  constexpr int moves = 15;
  size_t fewestSelected = std::numeric_limits<size_t>::max();
  for (auto _ : state) {
    state.PauseTiming();
    editor.Press(from);
    for (int i = 1; i <= moves; ++i)
      editor.Send(MouseMoveEvent{glm::mix(from, to, 1.f * i / moves)});
    editor.Frame();
    if (timesSelecting) state.ResumeTiming();
    editor.Release(to);
    editor.Update();
    if (timesSelecting) state.PauseTiming();
    fewestSelected = std::min(fewestSelected, Selection().SelectedUnits.size());
    editor.Frame();
    if (!timesSelecting) state.ResumeTiming();
    editor.Press(from);
    editor.Release(from);
    editor.Update();
    if (timesSelecting) state.ResumeTiming();
  }
  Check(state, fewestSelected == static_cast<size_t>(Size(state)), "not all selected");
  Check(state, Selection().SelectedUnits.empty(), "not all deselected");
}

void BandSelectAll(benchmark::State& state) { Band(state, true); }
void ClickDeselectAll(benchmark::State& state) { Band(state, false); }

// The least that any step over the whole selection does: a look at where each unit is. It shows
// what a visit of every part costs once the build no longer fits in the processor's caches.
void VisitAll(benchmark::State& state) {
  BenchEditor editor(Size(state), Layout::Rifles);
  SelectAllAtOnce();
  float sum = 0;
  for (auto _ : state) {
    for (const auto& unit : Selection().SelectedUnits)
      sum += unit->Owner().transform.LocalPosition().x;
    benchmark::DoNotOptimize(sum);
  }
}

// Each round draws a frame as well, which the timing leaves out: a fixed count of rounds keeps the
// run short where the step itself is quick.
void AtGrowthSizesDrawn(benchmark::internal::Benchmark* benchmark) {
  AtGrowthSizes(benchmark);
  benchmark->Iterations(50);
}

BENCHMARK(VisitAll)->Apply(AtGrowthSizes);
BENCHMARK(PressOne)->Apply(AtGrowthSizesDrawn);
BENCHMARK(PressAll)->Apply(AtGrowthSizesDrawn);
BENCHMARK(DragOneFrame)->Apply(AtGrowthSizesDrawn);
BENCHMARK(DragAllFrame)->Apply(AtGrowthSizesDrawn);
BENCHMARK(DragAllFrameUnframed)->Apply(AtGrowthSizesDrawn);
BENCHMARK(DragAllStart)->Apply(AtGrowthSizesDrawn);
BENCHMARK(ReleaseAll)->Apply(AtGrowthSizesDrawn);
BENCHMARK(UndoDragAll)->Apply(AtGrowthSizesDrawn);
BENCHMARK(RedoDragAll)->Apply(AtGrowthSizesDrawn);
BENCHMARK(UndoStepAlone)->Apply(AtGrowthSizesDrawn);
BENCHMARK(BandSelectAll)->Apply(AtGrowthSizesDrawn);
BENCHMARK(ClickDeselectAll)->Apply(AtGrowthSizesDrawn);

}  // namespace
}  // namespace kastrell
