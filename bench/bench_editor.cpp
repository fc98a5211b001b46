#include "bench_editor.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/renderer.h"
#include "engine/input/input.h"
#include "engine/platform/curl_http_client.h"
#include "engine/platform/desktop.h"
#include "engine/platform/sdl_window.h"
#include "engine/store/folders.h"
#include "model/catalogue/catalogue.h"
#include "model/constants.h"
#include "model/part_functions.h"
#include "model/selection_manager.h"
#include "scenes/scenes.h"

namespace kastrell {
namespace {

namespace fs = std::filesystem;

// As large as one of the yardstick's quads of 200 x 45 pixels, on average.
constexpr float partAreaInPixels = 200 * 45;
// The screen between the tool rail, the layers window and the properties bar.
constexpr Rect freeScreen{{200, 160}, {1510, 890}};
// Between the free screen's edge and the nearest pivot, so that most parts lie wholly inside.
constexpr Vec2 inset{130, 90};

Rect BoundsOf(const Object& part) {
  Rect bounds = Rect::Around(part.transform.Position(), Vec2(0));
  for (const Renderer* renderer : part.GetAllInTree<Renderer>()) {
    bounds = bounds.Including(renderer->WorldBounds());
  }
  return bounds;
}

void StopOnError(const LogEntry& entry) {
  if (entry.IsError()) throw std::runtime_error("Logged: " + entry.message);
}

}  // namespace

BenchEditor::BenchEditor(int parts) : folder(fs::temp_directory_path() / "kastrell-bench-XXXXXX") {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  if (!mkdtemp(folder.data())) throw std::runtime_error("No temporary folder");
  run = std::make_unique<Application>([this] {
    Log::Instance().OnMessage.Subscribe(StopOnError);
    Folders::Provide(std::make_unique<Folders>(
        Folders::Paths{folder + "/data", Folders::Locate().assets, folder + "/pictures"}));
    Window::Provide(std::make_unique<SdlWindow>(screenSize));
    Clipboard::Provide(std::make_unique<DesktopClipboard>());
    Browser::Provide(std::make_unique<DesktopBrowser>());
    Device::Provide(std::make_unique<DesktopDevice>());
    HttpClient::Provide(std::make_unique<CurlHttpClient>());
  });
  RegisterScenes();
  ReloadScene();
  PlaceParts(parts);
  for (int i = 0; i < 3; ++i) Frame();
}

BenchEditor::~BenchEditor() {
  run.reset();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

void BenchEditor::ReloadScene() {
  SceneManager::Instance().LoadNow(Constants::WeaponBuildSceneName);
  for (int i = 0; i < 2; ++i) Update();
}

void BenchEditor::Frame() {
  run->Frame(step);
  Graphics::Instance().Finish();
}

void BenchEditor::Update() { run->FrameWithoutDrawing(step); }

void BenchEditor::Send(WindowEvent event, bool draws) {
  Input::Instance().Enqueue(std::move(event));
  while (Input::Instance().HasQueuedEvents()) draws ? Frame() : Update();
}

Vec2 BenchEditor::ScreenPositionOf(int part) {
  const auto& placed = SelectionManager::Instance().AvailableUnits;
  return Camera::Main()->WorldToScreen(
      (*std::next(placed.begin(), part))->Owner().transform.Position());
}

void BenchEditor::PlaceParts(int count) {
  std::vector<const WeaponPartSO*> entries;
  for (const WeaponPartSO* entry : Catalogue::Instance().parts.GetAllWeaponPartSOList()) {
    if (!entry->weaponPresetSO) entries.push_back(entry);
  }
  std::vector<Object*> placed;
  placed.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    placed.push_back(PartFunctions::Instance().PlacePartFromSO(entries[i % entries.size()]));
  }
  Update();  // for the pictures to have their sizes
  float areas = 0;
  for (const Object* part : placed) areas += BoundsOf(*part).Size().x * BoundsOf(*part).Size().y;
  Camera& camera = *Camera::Main();
  if (count > 0) {
    const float pixelsPerUnit = std::sqrt(partAreaInPixels * count / areas);
    camera.orthographicSize = screenSize.y / pixelsPerUnit / 2;
  }
  // A grid over the free screen, as wide as it is high in parts; they overlap when many.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * 2.5f))));
  const int rows = (count + columns - 1) / columns;
  const Vec3 lowerLeft = camera.ScreenToWorld(freeScreen.min + inset);
  const Vec3 upperRight = camera.ScreenToWorld(freeScreen.max - inset);
  partArea = {Vec2(lowerLeft), Vec2(upperRight)};
  for (int i = 0; i < count; ++i) {
    const Vec2 cell{i % columns, i / columns};
    const Vec2 fraction = cell / glm::max(Vec2(columns - 1, rows - 1), Vec2(1));
    const Vec2 pivot = glm::mix(partArea.min, partArea.max, fraction);
    placed[i]->transform.SetPosition(
        Vec3(pivot - BoundsOf(*placed[i]).Center() + Vec2(placed[i]->transform.Position()), 0));
  }
  emptySpot = freeScreen.min + Vec2(5);
}

}  // namespace kastrell
