// A user who builds at random, from a seed, on the real editor in both layouts: places parts and
// presets, clicks and drags them onto each other, groups and nests them, ungroups, deletes and
// duplicates them, resizes and turns them with the handles and the numeric panel, and works their
// bolts, covers and grips, and now and then undoes and redoes. Then every step is undone and redone
// again. Each arrangement passed through must be one the build had, and every part must take a
// click where it is drawn.
//
// KASTRELL_HISTORY_SEED picks the seed, KASTRELL_HISTORY_ACTIONS the number of actions.

#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <random>

#include "editing/raycast_utilities.h"
#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/screen.h"
#include "engine/input/collider.h"
#include "model/catalogue/catalogue.h"
#include "model/commands/command_manager.h"
#include "model/parts_snapshot.h"
#include "model/tags.h"
#include "support/editor_fixture.h"

namespace kastrell {
namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

/// The place and moving-part setting of every part, by the part's id.
using Arrangement = std::map<int, PartsSnapshot::Entry>;

Arrangement Now() {
  Arrangement now;
  const PartsSnapshot parts = PartsSnapshot::OfAllParts();
  for (const auto& entry : parts.Entries()) now.emplace(entry.part->Id(), entry);
  return now;
}

/// Whether the parts there now stood so in `had`. Parts deleted since do not count.
bool StandAsIn(const Arrangement& now, const Arrangement& had) {
  return std::ranges::all_of(now, [&](const auto& part) {
    const auto found = had.find(part.first);
    return found != had.end() && found->second.IsLike(part.second);
  });
}

/// How `now` differs from the nearest arrangement of `had`, for a failure's message.
std::string Nearest(const Arrangement& now, const std::vector<Arrangement>& had) {
  std::string nearest;
  size_t fewest = now.size() + 1;
  for (const Arrangement& each : had) {
    std::string differences;
    size_t count = 0;
    for (const auto& [id, entry] : now) {
      const auto found = each.find(id);
      if (found != each.end() && found->second.IsLike(entry)) continue;
      ++count;
      const auto describe = [](const PartsSnapshot::Entry& e) {
        const Vec3 angles = ToEuler(e.world.rotation);
        return fmt::format("({:.3f}, {:.3f}) at {:.1f} scaled ({:.3f}, {:.3f}){}",
                           e.world.position.x, e.world.position.y, angles.z, e.world.scale.x,
                           e.world.scale.y, e.mechanism && e.mechanism->isOpen ? " open" : "");
      };
      differences += fmt::format("\n  {} stands {}, had {}", entry.part->name, describe(entry),
                                 found == each.end() ? "nothing" : describe(found->second));
    }
    if (count < fewest) {
      fewest = count;
      nearest = differences;
    }
  }
  return nearest;
}

class RandomHistory : public EditorFixture, public testing::WithParamInterface<bool> {
 protected:
  RandomHistory() : seed(FromEnvironment("KASTRELL_HISTORY_SEED", 20)), random(seed) {
    if (IsTouch()) UseTouchLayout();
    drawsFrames = false;
  }

  static bool IsTouch() { return GetParam(); }

  int Below(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
  bool OneIn(int count) { return Below(count) == 0; }
  float Uniform(float low, float high) { return std::uniform_real_distribution(low, high)(random); }

  void Act(int kind) {
    switch (kind) {
      case 0:
        return PlaceSomePart();
      case 1:
        return ClickSomePart();
      case 2:
        return DragSomePart();
      case 3:
        return PressKey(Key::G);
      case 4:
        return PressKey(Key::D);
      case 5:
        return PressKey(Key::Delete);
      case 6:
        return UseHandles();
      case 7:
        return UseNumericPanel();
      case 9:
        return StepThroughHistory();
      default:
        return Touch(Spot());
    }
  }

  // With a finger in the touch layout, else with the mouse. On the canvas only where no panel
  // covers it: what the panels do is no part of this journey, and a picker would block it.
  void Touch(Vec2 at) {
    if (!RaycastUtilities::PointerIsOverUI(at)) IsTouch() ? Tap(at) : Click(at);
  }
  void TouchControl(std::string_view name) {
    const Vec2 at = ScreenPosition(Find(name));
    IsTouch() ? Tap(at) : Click(at);
  }
  /// A drag, during which the user may group what is selected. Where it leaves the parts before it
  /// lets go is an arrangement the build had too.
  void Pull(Vec2 from, Vec2 to, bool onCanvas = true, bool mayGroup = false) {
    if (onCanvas && RaycastUtilities::PointerIsOverUI(from)) return;
    IsTouch() ? TouchDown(from) : Press(from);
    const bool groupsOnTheWay = mayGroup && OneIn(8);
    for (int i = 1; i <= 10; ++i) {
      const Vec2 at = glm::mix(from, to, i / 10.f);
      IsTouch() ? TouchMove(at) : MoveMouse(at);
      if (i == 5 && groupsOnTheWay) PressKey(Key::G);
    }
    Remember();
    IsTouch() ? TouchUp() : Release();
  }

  Vec2 Spot() {
    return {Uniform(0.2f, 0.8f) * Screen::Size().x, Uniform(0.2f, 0.8f) * Screen::Size().y};
  }

  void PlaceSomePart() {
    if (World::CountWithTag(Tags::part) > 40) return;
    const auto& entries = Catalogue::Instance().parts.GetAllWeaponPartSOList();
    const WeaponPartSO& entry = *entries[Below(static_cast<int>(entries.size()))];
    if (entry.weaponPresetSO && !OneIn(4)) return;
    const auto before = World::FindAllWithTag(Tags::part);
    Parts().PlacePartFromSO(&entry);
    // Somewhere about the view, so that some parts meet and some stand alone.
    const Vec3 offset{Uniform(-12, 12), Uniform(-7, 7), 0};
    for (Object* part : World::FindAllWithTag(Tags::part)) {
      if (std::ranges::find(before, part) == before.end()) part->transform.Translate(offset);
    }
    Step();
  }

  SelectableUnit* SomePart() {
    const auto parts = World::FindAllWithTag(Tags::part);
    return parts.empty() ? nullptr
                         : parts[Below(static_cast<int>(parts.size()))]->Get<SelectableUnit>();
  }

  /// Where `part` is drawn over every other part, on the screen, if it is anywhere.
  static std::optional<Vec2> WhereSeen(const SelectableUnit& part) {
    const auto* collider = part.Get<Collider>();
    if (!collider) return std::nullopt;
    const Rect bounds = collider->WorldBounds();
    for (const float v : {0.5f, 0.3f, 0.7f}) {
      for (const float u : {0.5f, 0.3f, 0.7f}) {
        const Vec2 point = bounds.min + (bounds.max - bounds.min) * Vec2(u, v);
        if (collider->Contains(point) && TopmostDrawnAt(point) == &part.Owner()) return point;
      }
    }
    return std::nullopt;
  }

  /// The part drawn in front at `point`, whether or not its own collider is switched on.
  static const Object* TopmostDrawnAt(Vec2 point) {
    const Object* topmost = nullptr;
    std::optional<DrawOrder> order;
    for (const Object* part : World::FindAllWithTag(Tags::part)) {
      const auto* collider = part->Get<Collider>();
      const auto* renderer = part->Get<Renderer>();
      if (!collider || !renderer || !part->IsActive() || !collider->Contains(point)) continue;
      if (!order || renderer->Order() >= *order) {
        topmost = part;
        order = renderer->Order();
      }
    }
    return topmost;
  }

  void ClickSomePart() {
    SelectableUnit* part = SomePart();
    const auto at = part ? WhereSeen(*part) : std::nullopt;
    if (!at) return;
    StepSeconds(0.3f);
    const bool adds = !IsTouch() && OneIn(2);
    if (adds) KeyDown(Key::LeftShift);
    Touch(ToScreen(*at));
    if (adds) KeyUp(Key::LeftShift);
  }

  void DragSomePart() {
    SelectableUnit* part = SomePart();
    SelectableUnit* onto = SomePart();
    const auto from = part ? WhereSeen(*part) : std::nullopt;
    if (!from || !onto) return;
    // Mostly onto another part, where attach points may meet and snap.
    const Vec2 to = OneIn(3) ? Vec2(onto->Owner().transform.Position()) + Vec2(Uniform(-2, 2))
                             : *from + Vec2(Uniform(-6, 6), Uniform(-6, 6));
    StepSeconds(0.3f);
    Pull(ToScreen(*from), ToScreen(to), true, true);
  }

  void UseHandles() {
    SelectableUnit* part = SomePart();
    const auto at = part ? WhereSeen(*part) : std::nullopt;
    if (!at) return;
    TouchControl("Transform");
    StepSeconds(0.3f);
    Touch(ToScreen(*at));
    static constexpr const char* handles[] = {"TopRightCorner", "BottomLeftCorner", "RightLine",
                                              "Rotator"};
    const char* handle = handles[Below(4)];
    StepSeconds(0.3f);
    const Vec2 from =
        IsShown(handle) && !OneIn(4) ? ToScreen(Find(handle).transform.Position()) : ToScreen(*at);
    Pull(from, from + Vec2(Uniform(-80, 80), Uniform(-80, 80)));
    StepSeconds(0.3f);
    TouchControl("Select");
  }

  /// A few undos and redos in the middle of the work; what follows drops the undone steps.
  void StepThroughHistory() {
    for (int press = Below(4) + 1; press > 0 && !HasFailure(); --press) {
      StepSeconds(0.3f);
      TouchControl(OneIn(3) ? "Redo" : "Undo");
      Check("a step in the middle", press);
    }
  }

  void UseNumericPanel() {
    if (Selection().SelectedUnits.empty()) return;
    if (!IsShown("Width/Field")) TouchControl("Size");
    static constexpr const char* rows[] = {"Width", "Height", "Rotation"};
    const std::string row = rows[Below(3)];
    if (!IsShown(row + "/Field")) return;
    StepSeconds(0.3f);
    if (OneIn(2)) {
      const Vec2 slider = ScreenPosition(Find(row + "/Slider"));
      return Pull(slider, slider + Vec2(Uniform(-60, 60), 0), false);
    }
    TouchControl(row + "/Field");
    PressKey(Key::A, {.control = true});
    Type(row == "Rotation" ? std::to_string(Below(360)) : std::to_string(Uniform(0.3f, 2.5f)));
    PressKey(Key::Enter);
  }

  /// Remembers the arrangement, and places each new part where it first stood in all earlier
  /// ones: undo never takes a part back from where it was placed.
  void Remember() {
    Arrangement now = Now();
    for (Arrangement& had : arrangements) {
      for (const auto& part : now) had.insert(part);
    }
    if (arrangements.empty() || !StandAsIn(now, arrangements.back()))
      arrangements.push_back(std::move(now));
  }

  void ExpectAHadArrangement(const char* stage, size_t index) const {
    const Arrangement now = Now();
    const bool had = std::ranges::any_of(
        arrangements, [&](const Arrangement& each) { return StandAsIn(now, each); });
    EXPECT_TRUE(had) << "seed " << seed << ": the build never stood so, at " << stage << " "
                     << index << Nearest(now, arrangements);
  }

  /// What the user sees of a part takes a click: its own collider, or that of its group.
  void ExpectEveryPartTakesItsClick(const char* stage, size_t index) const {
    for (const Object* object : World::FindAllWithTag(Tags::part)) {
      auto* part = object->Get<SelectableUnit>();
      const auto at = WhereSeen(*part);
      if (!at) continue;
      const Collider* hit = Collider::At(*at);
      auto* taker = hit ? hit->Get<SelectableUnit>() : nullptr;
      // The box of a group in front covers more than its parts, and takes what it covers.
      const bool isOthersBox =
          taker && Tags::IsGroup(&taker->Owner()) && &taker->Outermost() != &part->Outermost();
      EXPECT_TRUE(taker && (&taker->Outermost() == &part->Outermost() || isOthersBox))
          << "seed " << seed << ": " << object->name << " at (" << at->x << ", " << at->y
          << ") takes no click, at " << stage << " " << index;
    }
  }

  void Check(const char* stage, size_t index) {
    Step();
    ExpectAHadArrangement(stage, index);
    ExpectEveryPartTakesItsClick(stage, index);
  }

  unsigned seed;
  std::mt19937 random;
  std::vector<Arrangement> arrangements;
};

TEST_P(RandomHistory, UndoAndRedoOnlyVisitArrangementsTheBuildHad) {
  const int count = FromEnvironment("KASTRELL_HISTORY_ACTIONS", 1500);
  std::discrete_distribution<int> kinds({6, 14, 16, 5, 2, 2, 6, 6, 3, 3});
  Remember();
  for (int action = 1; action <= count && !HasFailure(); ++action) {
    const int kind = kinds(random);
    SCOPED_TRACE(testing::Message()
                 << "seed " << seed << ", action " << action << " of kind " << kind);
    Act(kind);
    Step();
    Remember();
    ExpectEveryPartTakesItsClick("action", action);
  }

  const Arrangement end = Now();
  const size_t steps = CommandManager::Instance().StepsDone();
  ASSERT_GT(steps, 10) << "seed " << seed;
  TouchControl("Select");
  for (size_t step = 1; step <= steps && !HasFailure(); ++step) {
    StepSeconds(0.3f);
    TouchControl("Undo");
    Check("undo", step);
  }
  EXPECT_TRUE(StandAsIn(Now(), arrangements.front()))
      << "seed " << seed << ": not back at the start" << Nearest(Now(), {arrangements.front()});
  for (size_t step = 1; step <= steps && !HasFailure(); ++step) {
    StepSeconds(0.3f);
    TouchControl("Redo");
    Check("redo", step);
  }
  EXPECT_TRUE(StandAsIn(Now(), end))
      << "seed " << seed << ": not back at the end" << Nearest(Now(), {end});
}

INSTANTIATE_TEST_SUITE_P(Layouts, RandomHistory, testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace kastrell
