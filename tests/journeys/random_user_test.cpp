// A user who does anything at all, at random but from a seed, on the real scenes in both layouts.
// Whatever happens, nothing may crash or log an error, the canvas, the registry and the layers
// window must agree, and a saved build must come back looking as it was saved. The mouse and
// fingers take turns and cross each other, and after a drag that another pointer crossed only
// what the drag held may have moved, and the next press must work.
//
// KASTRELL_RANDOM_ACTIONS sets how many actions each seed makes, KASTRELL_RANDOM_SEEDS how many
// seeds there are, for a long run outside CI. With KASTRELL_JOURNEY_PICTURES set, a picture that
// differs after a reload is written to /tmp/journey-before.png and /tmp/journey-after.png.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <set>

#include "drawing/drawing_settings.h"
#include "editing/player_input_new.h"
#include "editing/selection_picks.h"
#include "engine/core/png.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/gfx/screen.h"
#include "engine/input/collider.h"
#include "engine/platform/app_control.h"
#include "engine/ui/ui_events.h"
#include "model/catalogue/catalogue.h"
#include "model/commands/command_manager.h"
#include "model/constants.h"
#include "model/instance_registry.h"
#include "model/layer_manager.h"
#include "model/parts_snapshot.h"
#include "model/tags.h"
#include "panels/layers/layers_panel.h"
#include "storage/game_manager.h"
#include "storage/save_build_manager.h"
#include "support/editor_fixture.h"

namespace kastrell {
namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

struct Journey {
  unsigned seed;
  bool isTouch;
};

std::string Describe(const testing::TestParamInfo<Journey>& info) {
  return (info.param.isTouch ? "Touch" : "Desktop") + std::to_string(info.param.seed);
}

class RandomUser : public EditorFixture, public testing::WithParamInterface<Journey> {
 protected:
  RandomUser() : random(GetParam().seed) {
    if (GetParam().isTouch) UseTouchLayout();
    drawsFrames = false;
  }

  static bool IsInEditor() {
    return SceneManager::Instance().ActiveSceneName() == Constants::WeaponBuildSceneName &&
           !SceneManager::Instance().IsLoading();
  }

  float Uniform(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
  int Below(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
  bool OneIn(int count) { return Below(count) == 0; }
  Vec2 AnySpot() { return {Uniform(1, Screen::Size().x - 1), Uniform(1, Screen::Size().y - 1)}; }

  /// Mostly where a part is, so that parts are picked, dragged and snapped.
  Vec2 Target() {
    const auto& units = Selection().AvailableUnits;
    if (units.empty() || OneIn(3)) return AnySpot();
    const auto& unit = *std::next(units.begin(), Below(static_cast<int>(units.size())));
    return ToScreen(unit->Owner().transform.Position()) + Vec2(Uniform(-30, 30), Uniform(-30, 30));
  }

  void Act(int action) {
    switch (action) {
      case 0:
        return GetParam().isTouch ? Tap(Target()) : Click(Target());
      case 1:
        return GetParam().isTouch ? TouchDrag(Target(), AnySpot()) : Drag(Target(), AnySpot());
      case 2:
        return Drag(Target(), AnySpot(), OneIn(2) ? MouseButton::Middle : MouseButton::Right);
      case 3:
        return Wheel(AnySpot(), Uniform(-3, 3));
      case 4:
        return Pinch();
      case 5:
        return PressSomeKey();
      case 6:
        return Type(OneIn(2) ? "Build 7" : "x");
      case 7:
        return Resize({Below(1400) + 480, Below(900) + 320});
      case 8:
        return PlaceSomePart();
      case 9:
        return SaveAndReload();
      case 10:
        return ChangeScene();
      case 11:
        return CutShort();
      case 12:
        return CrossedDrag();
      default:
        return StepSeconds(Uniform(0, 1.5f));
    }
  }

  void Pinch() {
    const Vec2 middle = AnySpot();
    const Vec2 reach{Uniform(20, 200), Uniform(-50, 50)};
    TouchDown(middle - reach, 0);
    TouchDown(middle + reach, 1);
    const float spread = Uniform(0.3f, 2);
    TouchMove(middle - reach * spread, 0);
    TouchMove(middle + reach * spread, 1);
    TouchUp(1);
    TouchUp(0);
  }

  /// A drag that Escape or a second finger calls off halfway, in either layout. One that began on
  /// the canvas leaves the parts and the history as they were.
  void CutShort() {
    const Vec2 from = Target();
    const Vec2 to = AnySpot();
    const bool isChecked = IsInEditor() && !UiEvents::IsOverUi(from) && !Parts().IsUIopen();
    const PartsSnapshot before = PartsSnapshot::Of(World::FindAllWithTag(Tags::part));
    const size_t steps = CommandManager::Instance().Commands().size();
    StepSeconds(0.3f);
    if (GetParam().isTouch || OneIn(2)) {
      TouchDown(from, 0);
      TouchMove((from + to) / 2.f, 0);
      SecondFingerSpreads(to + Vec2(40, 0));
      TouchMove(to, 0);
      TouchUp(0);
    } else {
      Press(from);
      MoveMouse((from + to) / 2.f);
      PressKey(Key::Escape);
      MoveMouse(to);
      Release();
    }
    if (!isChecked || !IsInEditor()) return;
    EXPECT_TRUE(before.DifferingFrom(before.Retaken()).IsEmpty()) << "after action " << actions;
    EXPECT_EQ(CommandManager::Instance().Commands().size(), steps) << "after action " << actions;
  }

  /// A drag that another pointer crosses: a finger beside the mouse, the mouse beside a finger, or
  /// the middle button, held from before, let go halfway. Now and then the mouse's release is lost
  /// on the way, and the next press has to start afresh.
  void CrossedDrag() {
    const Vec2 from = Target();
    const Vec2 to = AnySpot();
    const Vec2 beside = AnySpot();
    const bool isChecked = IsInEditor() && !UiEvents::IsOverUi(from) && !Parts().IsUIopen();
    const PartsSnapshot before = PartsSnapshot::OfAllParts();
    StepSeconds(0.3f);
    const int crossing = Below(3);
    const bool byFinger = crossing == 1;
    const auto moveTo = [&](Vec2 point) { byFinger ? TouchMove(point, 0) : MoveMouse(point); };
    if (crossing == 2) Press(from, MouseButton::Middle);
    byFinger ? TouchDown(from, 0) : Press(from);
    moveTo((from + to) / 2.f);
    if (crossing == 0) {
      TouchDown(beside, 5);
      TouchMove(beside + Vec2(30, 10), 5);
      TouchUp(5);
    } else if (crossing == 1) {
      Click(beside);
    } else {
      Release(MouseButton::Middle);
    }
    moveTo(to);
    const bool losesRelease = isChecked && !byFinger && OneIn(3);
    if (!losesRelease) byFinger ? TouchUp(0) : Release();
    if (!isChecked) return;
    ExpectOnlyTheHeldMoved(before);
    ExpectTheNextPressWorks(losesRelease);
  }

  /// A part that moved is one that the drag took along: the selection, or a group in it.
  void ExpectOnlyTheHeldMoved(const PartsSnapshot& before) const {
    for (const auto& entry : before.Entries()) {
      if (!entry.object ||
          glm::distance(entry.world.position, entry.object->transform.Position()) < 1e-3f)
        continue;
      SelectableUnit* unit = entry.object->Get<SelectableUnit>();
      SelectableUnit* held = unit && unit->Holder() ? unit->Holder() : unit;
      EXPECT_TRUE(held && Selection().IsSelected(Ref(held)))
          << entry.object->name << " moved unasked, after action " << actions;
    }
  }

  /// A click on a part in the select tool selects it. After a lost release the mouse clicks, as
  /// the button it lost is the mouse's; the click drops the drag, so what it hits is known after
  /// it.
  void ExpectTheNextPressWorks(bool isAfterLostRelease) {
    const auto& input = Find<PlayerInputNew>("PlayerInput");
    const bool mayPick = input.IsSelectToolEnabled && Selection().DoSelectionBox &&
                         !Parts().IsUIopen() && !DrawingSettings::Instance().IsDrawing();
    std::optional<Vec2> spot;
    for (const auto& unit : Selection().AvailableUnits) {
      const Vec2 screen = ToScreen(unit->Owner().transform.Position());
      if (Rect{Vec2(1), Vec2(Screen::Size()) - 1.f}.Contains(screen) &&
          !UiEvents::IsOverUi(screen)) {
        spot = screen;
        break;
      }
    }
    StepSeconds(0.3f);
    const Vec2 at = spot.value_or(AnySpot());
    GetParam().isTouch && !isAfterLostRelease ? Tap(at) : Click(at);
    const Collider* hit = Collider::At(Camera::Main()->ScreenToWorld(at));
    if (!mayPick || !spot || !hit || !IsInEditor()) return;
    SelectableUnit* unit = UnitToSelect(&hit->Owner());
    EXPECT_TRUE(unit && Selection().IsSelected(Ref(unit)))
        << hit->Owner().name << " is not selected by a click, after action " << actions;
  }

  void PressSomeKey() {
    static constexpr Key keys[] = {Key::Delete, Key::Backspace, Key::Escape, Key::Enter, Key::Z,
                                   Key::Y,      Key::D,         Key::G,      Key::A,     Key::C,
                                   Key::V,      Key::L,         Key::Left,   Key::Up,    Key::Tab};
    PressKey(keys[Below(std::size(keys))], {.shift = OneIn(4), .control = OneIn(2)});
  }

  void PlaceSomePart() {
    if (!IsInEditor() || Parts().IsUIopen()) return;
    const auto& entries = Catalogue::Instance().parts.GetAllWeaponPartSOList();
    const WeaponPartSO& entry = *entries[Below(static_cast<int>(entries.size()))];
    if (entry.weaponPresetSO) {
      Parts().PlacePartFromPresetSO(entry.weaponPresetSO);
      Step();
    } else {
      Place(entry.id, {Uniform(-15, 15), Uniform(-9, 9)});
    }
  }

  void ChangeScene() {
    static const std::string* const scenes[] = {&Constants::MainMenuSceneName,
                                                &Constants::WeaponBuildSceneName,
                                                &Constants::LoadBuildSceneName};
    LoadScene(*scenes[Below(3)]);
  }

  /// The world alone, as the main camera shows it.
  Bitmap Picture() {
    Object& hud = Find("Canvas");
    hud.SetActive(false);
    Bitmap picture = Screenshot();
    hud.SetActive(true);
    return picture;
  }

  void SaveAndReload() {
    if (!IsInEditor() || Parts().IsUIopen()) return;
    // The handles of the scale and rotate tool are no part of the build.
    if (IsShown("Select")) GetParam().isTouch ? Tap("Select") : Click("Select");
    Selection().DeselectAll();
    // The x-ray view is how a part is shown, not how it is styled, so it is not saved.
    for (const auto& unit : Selection().AvailableUnits) {
      if (std::exchange(unit->isXrayMaterial, false)) unit->RevertToPreviousMaterial();
    }
    StepSeconds(2);  // for any glide of the camera to end
    const Vec3 view = Camera::Main()->GetTransform().Position();
    const float zoom = Camera::Main()->orthographicSize;
    const Bitmap before = Picture();
    ASSERT_TRUE(SaveBuildManager::Instance().SaveInstances("Journey", false));
    StepSeconds(0.2f);
    // As the saved-builds screen hands a build over.
    LoadScene(Constants::LoadBuildSceneName);
    GameManager::Instance().SaveFileToLoad = "Journey";
    LoadScene(Constants::WeaponBuildSceneName);
    Camera::Main()->GetTransform().SetPosition(view);
    Camera::Main()->orthographicSize = zoom;
    Step(2);
    const Bitmap after = Picture();
    EXPECT_EQ(after, before) << "after action " << actions;
    if (after != before && std::getenv("KASTRELL_JOURNEY_PICTURES")) {
      std::ofstream("/tmp/journey-before.png") << EncodePng(before, false);
      std::ofstream("/tmp/journey-after.png") << EncodePng(after, false);
    }
  }

  /// Rows, registry and canvas tell of the same parts.
  void CheckAgreement() const {
    if (!IsInEditor()) return;
    std::set<const Object*> onCanvas;
    for (const auto& unit : Selection().AvailableUnits) onCanvas.insert(&unit->Owner());
    for (const auto& placed : InstanceRegistry::Instance().placedInstances) {
      ASSERT_TRUE(placed) << "a registered part is gone, after action " << actions;
      EXPECT_TRUE(onCanvas.contains(placed.Get())) << placed->name << " after " << actions;
    }
    // Rows are made for the slots in view.
    const auto& panel = *LayerManager::Instance().layerGridUI->Get<LayersPanel>();
    const float top = panel.scrollPane->Offset() / panel.RowHeight();
    const float bottom = top + RectOf(*panel.scrollPane).LaidOutSize().y / panel.RowHeight();
    for (const auto& record : LayerManager::Instance().LayerObjects()) {
      ASSERT_TRUE(record->unit) << "a row's part is gone, after action " << actions;
      const auto slot = static_cast<float>(record->layerPlacementOrder);
      ASSERT_TRUE(record->layerSlotTransform || slot < top || slot + 1 > bottom)
          << record->unit->Owner().name << " has no row, after " << actions;
      EXPECT_TRUE(onCanvas.contains(&record->unit->Owner())) << "after action " << actions;
    }
  }

  std::mt19937 random;
  int actions = 0;
};

TEST_P(RandomUser, NothingBreaks) {
  const int count = FromEnvironment("KASTRELL_RANDOM_ACTIONS", 150);
  std::discrete_distribution<int> kinds({20, 14, 4, 4, 2, 10, 3, 2, 8, 2, 2, 5, 5, 6});
  for (actions = 1; actions <= count && !HasFailure(); ++actions) {
    const int kind = kinds(random);
    SCOPED_TRACE(testing::Message() << "action " << actions << " of kind " << kind);
    Act(kind);
    if (AppControl::IsQuitting()) {
      Restart();
      LoadScene(Constants::MainMenuSceneName);
    }
    CheckAgreement();
  }
}

std::vector<Journey> Journeys() {
  std::vector<Journey> journeys;
  const int seeds = FromEnvironment("KASTRELL_RANDOM_SEEDS", 3);
  for (unsigned seed = 1; seed <= static_cast<unsigned>(seeds); ++seed) {
    journeys.push_back({seed, false});
    journeys.push_back({seed, true});
  }
  return journeys;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUser, testing::ValuesIn(Journeys()), Describe);

}  // namespace
}  // namespace kastrell
