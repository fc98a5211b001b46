// A user who builds at random, from a seed, on the real editor in both layouts: places parts and
// presets, clicks and drags them onto each other, groups and nests them, ungroups, deletes and
// duplicates them, resizes and turns them and their groups with the handles and the numeric panel,
// entry after entry, calls handle gestures off, works their bolts, covers and grips, and now and
// then undoes and redoes, and makes gestures that change nothing after an undo. Then every step is
// undone and redone again. Each arrangement passed through, of the parts and of the group holders,
// must be one the build had, a gesture called off or changing nothing must leave the build and its
// history as they were, each entry must be one step, and every part must take a click where it is
// drawn.
//
// KASTRELL_HISTORY_SEED picks the seed, KASTRELL_HISTORY_ACTIONS the number of actions.

#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <random>

#include "editing/raycast_utilities.h"
#include "engine/core/text.h"
#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/screen.h"
#include "engine/input/collider.h"
#include "engine/ui/input_field.h"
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

/// The place and moving-part setting of every part, and the place of every group holder, by id.
using Arrangement = std::map<int, PartsSnapshot::Entry>;

Arrangement Now() {
  Arrangement now;
  for (const std::string_view tag : {Tags::part, Tags::group}) {
    for (Object* unit : World::FindAllWithTag(tag)) {
      now.emplace(unit->Id(), PartsSnapshot::Entry{*unit, unit->transform.PlacementUnder(nullptr),
                                                   PartState::Mechanism::Of(*unit)});
    }
  }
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
      differences += fmt::format("\n  {} stands {}, had {}", entry.object->name, describe(entry),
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
    const Arrangement atPress = Now();
    IsTouch() ? TouchDown(from) : Press(from);
    const bool groupsOnTheWay = mayGroup && OneIn(8);
    for (int i = 1; i <= 10; ++i) {
      const Vec2 at = glm::mix(from, to, i / 10.f);
      IsTouch() ? TouchMove(at) : MoveMouse(at);
      if (i == 5 && groupsOnTheWay) PressKey(Key::G);
    }
    Remember();
    IsTouch() ? TouchUp() : Release();
    if (groupsOnTheWay) PlaceNewHoldersAsLeft(atPress);
  }

  /// A holder made in the middle of a drag was not there when the drag began, so the drag's step
  /// does not hold it: before the drag, it stands where the drag left it.
  void PlaceNewHoldersAsLeft(const Arrangement& atPress) {
    Step();
    for (const auto& [id, entry] : Now()) {
      if (atPress.contains(id)) continue;
      for (Arrangement& had : arrangements) had.insert_or_assign(id, entry);
    }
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

  /// Half the time a part in a group, where there is one, so that groups are reshaped often.
  SelectableUnit* SomePartMaybeGrouped() {
    std::vector<SelectableUnit*> grouped;
    for (Object* part : World::FindAllWithTag(Tags::part)) {
      if (auto* unit = part->Get<SelectableUnit>(); unit->Holder()) grouped.push_back(unit);
    }
    return grouped.empty() || OneIn(2) ? SomePart()
                                       : grouped[Below(static_cast<int>(grouped.size()))];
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
    SelectableUnit* part = SomePartMaybeGrouped();
    const auto at = part ? WhereSeen(*part) : std::nullopt;
    if (!at) return;
    TouchControl("Transform");
    StepSeconds(0.3f);
    Touch(ToScreen(*at));
    static constexpr const char* handles[] = {"TopRightCorner", "BottomLeftCorner", "TopLeftCorner",
                                              "RightLine",      "Rotator",          "Rotator"};
    const char* handle = handles[Below(6)];
    StepSeconds(0.3f);
    const Vec2 from =
        IsShown(handle) && !OneIn(4) ? ToScreen(Find(handle).transform.Position()) : ToScreen(*at);
    const Vec2 to = from + Vec2(Uniform(-80, 80), Uniform(-80, 80));
    OneIn(5) ? CallOff(from, to) : Pull(from, to);
    StepSeconds(0.3f);
    TouchControl("Select");
  }

  /// A drag that the user calls off halfway, by touch with a second finger, else with Escape. It
  /// must leave the build, group holders too, and its history as they were.
  void CallOff(Vec2 from, Vec2 to) {
    if (RaycastUtilities::PointerIsOverUI(from)) return;
    const Unchanged unchanged(*this);
    IsTouch() ? TouchDown(from, 0) : Press(from);
    for (int i = 1; i <= 5; ++i) {
      const Vec2 at = glm::mix(from, to, i / 10.f);
      IsTouch() ? TouchMove(at, 0) : MoveMouse(at);
    }
    IsTouch() ? SecondFingerSpreads(to + Vec2(150, 0)) : PressKey(Key::Escape);
    IsTouch() ? TouchMove(to, 0) : MoveMouse(to);
    IsTouch() ? TouchUp(0) : Release();
    Step();
    unchanged.Expect("a gesture called off");
  }

  /// Notes the build and its history, to check that a gesture left them as they were.
  class Unchanged {
   public:
    explicit Unchanged(const RandomHistory& test)
        : test(test),
          arrangement(Now()),
          done(CommandManager::Instance().StepsDone()),
          recorded(CommandManager::Instance().Commands().size()) {}

    void Expect(const char* gesture) const {
      EXPECT_TRUE(StandAsIn(Now(), arrangement))
          << "seed " << test.seed << ": " << gesture << " changed the build"
          << Nearest(Now(), {arrangement});
      EXPECT_EQ(CommandManager::Instance().StepsDone(), done) << gesture;
      EXPECT_EQ(CommandManager::Instance().Commands().size(), recorded)
          << "seed " << test.seed << ": " << gesture << " took steps out of the history";
    }

   private:
    const RandomHistory& test;
    Arrangement arrangement;
    size_t done;
    size_t recorded;
  };

  /// A few undos and redos in the middle of the work; what follows drops the undone steps, unless
  /// it changes nothing.
  void StepThroughHistory() {
    for (int press = Below(4) + 1; press > 0 && !HasFailure(); --press) {
      StepSeconds(0.3f);
      TouchControl(OneIn(3) ? "Redo" : "Undo");
      Check("a step in the middle", press);
    }
    if (OneIn(2)) ChangeNothing();
  }

  /// A gesture that changes nothing, after an undo: it must keep the undone steps.
  void ChangeNothing() {
    SelectableUnit* part = SomePartMaybeGrouped();
    const auto at = part ? WhereSeen(*part) : std::nullopt;
    const int kind = Below(3);
    if (kind == 0 && at) {
      StepSeconds(0.3f);
      return CallOff(ToScreen(*at), ToScreen(*at) + Vec2(Uniform(-80, 80), Uniform(-80, 80)));
    }
    if (kind == 1 && at) return DragOutAndBack(*part, ToScreen(*at));
    if (!Selection().SelectedUnits.empty() && OpenSizePanel()) {
      static constexpr const char* rows[] = {"Width", "Height", "Rotation"};
      const std::string row = rows[Below(3)];
      const std::string shown = Find<InputField>(row + "/Field").Text();
      if (!ParsePlainDecimal(shown) ||
          !IsExactly(*Selection().SelectedUnits.ToList().back(), row, *ParsePlainDecimal(shown)))
        return;
      const Unchanged unchanged(*this);
      TypeEntry(row, shown);
      Step();
      unchanged.Expect("an entry of the number shown");
    }
  }

  /// In the transform tool, where nothing snaps: a part taken away and brought back in one press,
  /// by its body where its handles leave room for it.
  void DragOutAndBack(SelectableUnit& part, Vec2 from) {
    const Rect bounds = part.Outermost().Get<Collider>()->WorldBounds();
    const Vec2 pixels = ToScreen(bounds.max) - ToScreen(bounds.min);
    if (RaycastUtilities::PointerIsOverUI(from) || glm::any(glm::lessThan(pixels, Vec2(150))))
      return;
    TouchControl("Transform");
    StepSeconds(0.3f);
    const Unchanged unchanged(*this);
    IsTouch() ? TouchDown(from) : Press(from);
    const Vec2 away = from + Vec2(Uniform(-80, 80), Uniform(-80, 80));
    for (const Vec2 at : {glm::mix(from, away, 0.5f), away, glm::mix(from, away, 0.5f), from}) {
      IsTouch() ? TouchMove(at) : MoveMouse(at);
    }
    IsTouch() ? TouchUp() : Release();
    Step();
    unchanged.Expect("a part dragged back where it began");
    StepSeconds(0.3f);
    TouchControl("Select");
  }

  /// Whether the row's number of `unit` is `value`, so that entering it changes nothing.
  static bool IsExactly(const SelectableUnit& unit, std::string_view row, float value) {
    const Transform& transform = unit.GetTransform();
    const float now = row == "Width"    ? transform.LocalScale().x
                      : row == "Height" ? transform.LocalScale().y
                                        : transform.EulerAngles().z;
    return now == value;
  }

  bool OpenSizePanel() {
    if (!IsShown("Width/Field")) TouchControl("Size");
    return IsShown("Width/Field");
  }

  /// One entry or a few back to back, now and then with the panel closed and opened between.
  void UseNumericPanel() {
    if (Selection().SelectedUnits.empty()) return;
    for (int entries = OneIn(2) ? 1 : Below(3) + 2; entries > 0 && !HasFailure(); --entries) {
      if (!OpenSizePanel()) return;
      MakeEntry();
      if (OneIn(4)) TouchControl("Back");
    }
  }

  /// Slides or types one number. Whatever it changed is one step.
  void MakeEntry() {
    static constexpr const char* rows[] = {"Width", "Height", "Rotation"};
    const std::string row = rows[Below(3)];
    StepSeconds(0.3f);
    const Arrangement before = Now();
    const size_t done = CommandManager::Instance().StepsDone();
    if (OneIn(2)) {
      const Vec2 slider = ScreenPosition(Find(row + "/Slider"));
      Pull(slider, slider + Vec2(Uniform(-60, 60), 0), false);
    } else {
      TypeEntry(row, row == "Rotation" ? std::to_string(Below(360))
                                       : std::to_string(Uniform(0.3f, 2.5f)));
    }
    Step();
    Remember();
    const size_t steps = StandAsIn(Now(), before) ? 0 : 1;
    EXPECT_EQ(CommandManager::Instance().StepsDone(), done + steps)
        << "seed " << seed << ": a " << row << " entry is not one step";
  }

  void TypeEntry(const std::string& row, const std::string& text) {
    TouchControl(row + "/Field");
    PressKey(Key::A, {.control = true});
    Type(text);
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
