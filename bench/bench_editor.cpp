/*
 * Runs the whole editor without a display and steps it by hand, so that a benchmark can time
 * single actions on a build of a chosen size. The constructor points the engine's services at a
 * temporary folder, loads the editor scene and hands over to one of two layouts, which place the
 * parts, set the zoom and note the part area and an empty spot. From then on time passes only
 * through Frame and Update; input is queued by Send, which steps until the queue is empty.
 */
#include "bench_editor.h"

#include <array>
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
#include "model/weapon_part.h"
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

// Grows from a point at the pivot, so a part without renderers still has bounds, of no size, and
// the pivot always counts as inside.
Rect BoundsOf(const Object& part) {
  Rect bounds = Rect::Around(part.transform.Position(), Vec2(0));
  for (const Renderer* renderer : part.GetAllInTree<Renderer>()) {
    bounds = bounds.Including(renderer->WorldBounds());
  }
  return bounds;
}

/// Moves `part` so that one of its attach points lies on a matching point of one of `seated`.
void Seat(Object& part, const std::vector<Object*>& seated) {
  // Both sides must carry a WeaponPart. The first compatible pair wins, so the order of `seated`
  // decides between several hosts.
  const WeaponPart& own = *part.Get<WeaponPart>();
  for (const Object* other : seated) {
    const WeaponPart& host = *other->Get<WeaponPart>();
    for (const auto& point : own.partTypeAttachPointList) {
      for (const auto& seat : host.partTypeAttachPointList) {
        if (!PartFunctions::IsCompatible(point, seat, own, host)) continue;
        // Shifts the whole part by the gap between the two points: a point at (3, 1) for a seat at
        // (5, 4) moves it by (2, 3).
        part.transform.Translate(seat.Position() - point.Position());
        return;
      }
    }
  }
  throw std::runtime_error("Nothing to seat " + part.name + " on");
}

void StopOnError(const LogEntry& entry) {
  if (entry.IsError()) throw std::runtime_error("Logged: " + entry.message);
}

}  // namespace

BenchEditor::BenchEditor(int parts, Layout layout)
    : folder(fs::temp_directory_path() / "kastrell-bench-XXXXXX") {
  // SDL reads both variables when it starts, so they are set before the window is made below. The
  // second keeps SDL from turning an interrupt into a quit event.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  // mkdtemp overwrites the six X's in place, so `folder` holds the real name only from here on.
  if (!mkdtemp(folder.data())) throw std::runtime_error("No temporary folder");
  run = std::make_unique<Application>([this] {
    // Subscribed first, so that errors logged while the services below are set up count too.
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
  layout == Layout::Rifles ? PlaceRifles(parts) : PlaceParts(parts);
  for (int i = 0; i < 3; ++i) Frame();
}

BenchEditor::~BenchEditor() {
  // The application goes before its folder, which it may use until its end. The error code keeps
  // remove_all from throwing out of a destructor.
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

void BenchEditor::Press(Vec2 at, MouseButton button) {
  // The move is handled in a step of its own, so the editor knows what lies under the pointer
  // before the button goes down.
  Send(MouseMoveEvent{at});
  Send(MouseButtonEvent{button, true, at});
}

void BenchEditor::Release(Vec2 at, MouseButton button) {
  Send(MouseButtonEvent{button, false, at});
}

// `part` counts in the order of AvailableUnits and must be below its size.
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
    // Starts over when the catalogue runs out: with 40 entries, part 40 is entry 0 again.
    placed.push_back(PartFunctions::Instance().PlacePartFromSO(entries[i % entries.size()]));
  }
  Update();  // for the pictures to have their sizes
  float areas = 0;
  for (const Object* part : placed) areas += BoundsOf(*part).Size().x * BoundsOf(*part).Size().y;
  Camera& camera = *Camera::Main();
  // Without parts the area is 0 and the division would give no number, so the zoom stays as it is.
  if (count > 0) {
    // Areas grow with the square of the scale. For 100 parts of 360 square units in all, sqrt(9000
    // * 100 / 360) is 50 pixels a unit, and half the view's height is 1080 / 50 / 2 = 10.8 units.
    const float pixelsPerUnit = std::sqrt(partAreaInPixels * count / areas);
    camera.orthographicSize = screenSize.y / pixelsPerUnit / 2;
  }
  // A grid over the free screen, as wide as it is high in parts; they overlap when many.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * 2.5f))));
  // Rounded up: 100 parts in 16 columns take 7 rows, the last with 4 parts.
  const int rows = (count + columns - 1) / columns;
  // Read after the zoom is set, as the same pixels cover another stretch of the world before it.
  const Vec3 lowerLeft = camera.ScreenToWorld(freeScreen.min + inset);
  const Vec3 upperRight = camera.ScreenToWorld(freeScreen.max - inset);
  partArea = {Vec2(lowerLeft), Vec2(upperRight)};
  for (int i = 0; i < count; ++i) {
    const Vec2 cell{i % columns, i / columns};
    // Runs from 0 to 1 along each axis; the lower limit of 1 keeps a single row or column from
    // dividing by 0.
    const Vec2 fraction = cell / glm::max(Vec2(columns - 1, rows - 1), Vec2(1));
    const Vec2 pivot = glm::mix(partArea.min, partArea.max, fraction);
    // Puts the centre of the picture on the grid point, not the pivot: with the pivot at (1, 0),
    // the centre at (3, 1) and the point at (10, 5), the part goes to (8, 4).
    placed[i]->transform.SetPosition(
        Vec3(pivot - BoundsOf(*placed[i]).Center() + Vec2(placed[i]->transform.Position()), 0));
  }
  emptySpot = freeScreen.min + Vec2(5);
}

void BenchEditor::PlaceRifles(int count) {
  // The order matters: each part after the first must find a seat on one before it, or Seat
  // throws.
  constexpr std::array rifle{"upper_receiver", "lower_receiver", "mid_barrel",
                             "variable_scope", "pistol_grip",    "curved_mag"};
  constexpr int rifleSize = std::ssize(rifle);
  std::vector<Object*> placed;
  placed.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    placed.push_back(PartFunctions::Instance().PlacePartFromSO(
        Catalogue::Instance().FindPart(rifle[i % rifleSize])));
  }
  Update();  // for the pictures to have their sizes
  if (count == 0) return;

  // The first rifle is put together; the others are copies of it, row by row.
  const std::vector<Object*> first(placed.begin(), placed.begin() + std::min(count, rifleSize));
  Rect bounds = BoundsOf(*first.front());
  for (size_t i = 1; i < first.size(); ++i) {
    // Offers only the parts before this one, which are already in their final place.
    Seat(*first[i], {first.begin(), first.begin() + static_cast<std::ptrdiff_t>(i)});
    bounds = bounds.Including(BoundsOf(*first[i]));
  }
  // Apart by a little more than the snap distance, so that only a rifle's own points are in
  // range, unless the camera's bounds keep the view too small for that: then they overlap.
  const Vec2 cell = bounds.Size() + Vec2(1);
  // Rounded up: 1000 parts make 167 rifles, the last with 4 parts.
  const int rifles = (count + rifleSize - 1) / rifleSize;
  const Vec2 screen = freeScreen.Size() - 2.f * inset;
  // Gives the grid the shape of the screen: 167 rifles in cells of 4 x 2 units on 1050 x 550
  // pixels give sqrt(159.4), so 13 columns.
  const int columns = std::max(
      1, static_cast<int>(std::round(std::sqrt(rifles * screen.x * cell.y / (screen.y * cell.x)))));
  const Vec2 cells{columns, (rifles + columns - 1) / columns};
  Camera& camera = *Camera::Main();
  const Vec2 unitsPerPixel = cells * cell / screen;
  // The axis that needs more units per pixel sets the zoom, so that the grid fits along both.
  camera.orthographicSize = screenSize.y * std::max(unitsPerPixel.x, unitsPerPixel.y) / 2;
  Update();
  const Vec2 lowerLeft = Vec2(camera.ScreenToWorld(freeScreen.min + inset));
  const Vec2 shown = Vec2(camera.ScreenToWorld(freeScreen.max - inset)) - lowerLeft;
  // One rifle's size is taken off first, since the last one needs its full width beyond its
  // corner; the rest is shared among the gaps, one fewer than the cells.
  const Vec2 pitch = glm::min(cell, (shown - bounds.Size()) / glm::max(cells - 1.f, Vec2(1)));

  // Copied before the loop below, which moves the first rifle as well.
  std::vector<Vec3> offsets;
  for (const Object* part : first)
    offsets.push_back(part->transform.Position() - Vec3(bounds.min, 0));
  partArea = Rect::Around(lowerLeft, Vec2(0));
  for (int i = 0; i < count; ++i) {
    const int rifleIndex = i / rifleSize;
    const Vec2 corner = lowerLeft + pitch * Vec2(rifleIndex % columns, rifleIndex / columns);
    placed[i]->transform.SetPosition(offsets[i % rifleSize] + Vec3(corner, 0));
    // Takes in pivots only, so pictures may reach beyond this area.
    partArea = partArea.Including(Vec2(placed[i]->transform.Position()));
  }
  emptySpot = freeScreen.min + Vec2(5);
}

}  // namespace kastrell
