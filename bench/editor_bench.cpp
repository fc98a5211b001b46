// How long the editor takes for what people do most, at 100 and 1000 parts.

#include <benchmark/benchmark.h>

#include "bench_editor.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "model/layer_manager.h"
#include "model/selection_manager.h"
#include "storage/save_build_manager.h"

namespace kastrell {
namespace {

Object* FindIn(const ObjectList& objects, std::string_view name) {
  for (Object* object : objects) {
    if (!object->IsActive()) continue;
    if (object->name.starts_with(name)) return object;
    if (Object* found = FindIn(object->Children(), name)) return found;
  }
  return nullptr;
}

Object* Find(std::string_view name) { return FindIn(World::Instance().Roots(), name); }

Vec2 ScreenPositionOf(std::string_view element) {
  Canvas::LayOutAll();
  return Ref(Find(element)->Get<UiRect>())->ScreenRect().Center();
}

void CheckThat(benchmark::State& state, bool condition, const char* what) {
  if (!condition) state.SkipWithError(what);
}

// As far beyond the last pivot as the first lies beyond the band's start.
constexpr Vec2 inset{120, 80};

size_t SelectedCount() { return SelectionManager::Instance().SelectedUnits.size(); }

void PanFrame(benchmark::State& state) {
  BenchEditor editor(static_cast<int>(state.range(0)));
  const Vec2 grip = editor.EmptySpot() + Vec2(400, 300);
  editor.Press(grip, MouseButton::Middle);
  float offset = 0;
  for (auto _ : state) {
    offset = offset > 0 ? -3 : 3;
    editor.Send(MouseMoveEvent{grip + Vec2(offset, 0)}, true);
  }
  state.counters["drawCalls"] = Graphics::Instance().DrawCallCount();
  editor.Release(grip, MouseButton::Middle);
}

// A frame's update while parts follow the pointer, with their attach-point markers coloured.
void Drag(benchmark::State& state, bool all) {
  BenchEditor editor(static_cast<int>(state.range(0)));
  auto& selection = SelectionManager::Instance();
  if (all) {
    for (const auto& unit : selection.AvailableUnits) selection.Select(unit);
  }
  const Vec2 grip = BenchEditor::ScreenPositionOf(0);
  editor.Press(grip);
  // Out of the drag threshold first, or the press would still be a click.
  const Vec2 held = grip + Vec2(12, 0);
  editor.Send(MouseMoveEvent{held});
  float offset = 0;
  for (auto _ : state) {
    offset = offset > 0 ? -2 : 2;
    editor.Send(MouseMoveEvent{held + Vec2(offset, 1)});
  }
  CheckThat(state, selection.IsDraggingPart, "nothing was dragged");
  CheckThat(state, SelectedCount() == (all ? selection.AvailableUnits.size() : 1), "selection");
  editor.Release(grip);
}

void DragOne(benchmark::State& state) { Drag(state, false); }
void DragAll(benchmark::State& state) { Drag(state, true); }

// Box-selects every part, then clicks the empty canvas, until the panels have followed. The
// band's glide across the screen before it reaches the last part is not timed.
void SelectAll(benchmark::State& state) {
  BenchEditor editor(static_cast<int>(state.range(0)));
  const Vec2 from = editor.EmptySpot();
  const Vec2 to = Camera::Main()->WorldToScreen(Vec3(editor.PartArea().max, 0)) + inset;
  constexpr int moves = 15;
  for (auto _ : state) {
    state.PauseTiming();
    editor.Press(from);
    for (int i = 1; i < moves; ++i)
      editor.Send(MouseMoveEvent{glm::mix(from, to, i * 0.9f / moves)});
    state.ResumeTiming();
    editor.Send(MouseMoveEvent{to});
    editor.Release(to);
    editor.Update();
    if (SelectedCount() != static_cast<size_t>(state.range(0))) {
      state.SkipWithError(("only " + std::to_string(SelectedCount()) + " selected").c_str());
      break;
    }
    editor.Press(from);
    editor.Release(from);
    editor.Update();
    CheckThat(state, SelectedCount() == 0, "not all deselected");
  }
}

void Save(benchmark::State& state) {
  BenchEditor editor(static_cast<int>(state.range(0)));
  auto& storage = SaveBuildManager::Instance();
  for (auto _ : state) {
    CheckThat(state, storage.SaveInstances("Bench", false), "not saved");
    state.PauseTiming();
    for (int i = 0; i < 5; ++i) editor.Update();  // lets the preview finish
    state.ResumeTiming();
  }
}

// From the file to the parts on the canvas with their rows in the layers window.
void Load(benchmark::State& state) {
  const auto parts = static_cast<size_t>(state.range(0));
  BenchEditor editor(static_cast<int>(parts));
  CheckThat(state, SaveBuildManager::Instance().SaveInstances("Bench", false), "not saved");
  for (int i = 0; i < 5; ++i) editor.Update();
  for (auto _ : state) {
    state.PauseTiming();
    editor.ReloadScene();
    state.ResumeTiming();
    CheckThat(state, SaveBuildManager::LoadInstances("Bench"), "not loaded");
    editor.Update();
    CheckThat(state, LayerManager::Instance().LayerObjects().size() == parts, "rows missing");
  }
}

// From the click on Add Part to the first frame that shows the whole catalogue.
void OpenPicker(benchmark::State& state) {
  BenchEditor editor(0);
  const Vec2 button = ScreenPositionOf("Add Part");
  for (auto _ : state) {
    editor.Press(button);
    editor.Release(button);
    while (!Find("PartPicker")) editor.Frame();
    state.PauseTiming();
    Find("PartPicker")->DestroyNow();
    editor.Frame();
    state.ResumeTiming();
  }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(PanFrame)->Apply(Sizes);
BENCHMARK(PanFrame)->Arg(5000)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DragOne)->Apply(Sizes);
BENCHMARK(DragAll)->Apply(Sizes);
BENCHMARK(SelectAll)->Apply(Sizes);
BENCHMARK(Save)->Apply(Sizes);
BENCHMARK(Load)->Apply(Sizes);
BENCHMARK(OpenPicker)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kastrell
