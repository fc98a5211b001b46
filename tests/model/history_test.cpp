// Undo and redo through grouping, nesting, deleting and moving parts, as the user does them: each
// step sets the parts it names as they stood, and a group takes the pointer where its parts are.

#include "editing/editing_fixture.h"
#include "model/bolt.h"
#include "model/catalogue/catalogue.h"

namespace kastrell {
namespace {

class History : public EditingFixture {
 protected:
  /// The group toggle's shortcut: groups the selection, or dissolves the group it is.
  void PressG() {
    PressKey(Key::G);
    Step();
  }

  void Undo() {
    StepSeconds(0.3f);
    Click("Undo");
  }
  void Redo() {
    StepSeconds(0.3f);
    Click("Redo");
  }

  /// Who takes a click at `point`: the outermost unit there.
  static SelectableUnit* TakerAt(Vec2 point) {
    // Null both where nothing is hit and where the collider hit belongs to no unit.
    const Collider* hit = Collider::At(point);
    auto* unit = hit ? hit->Get<SelectableUnit>() : nullptr;
    return unit ? &unit->Outermost() : nullptr;
  }

  /// A point on `unit` where nothing is drawn over it.
  static Vec2 OpenSpotOn(SelectableUnit& unit) {
    const Rect bounds = unit.Get<Collider>()->WorldBounds();
    // Tries a grid of 9 by 9 points at tenths of the bounds, leaving out the edges; u = v = 5 is
    // the centre.
    for (int v = 1; v < 10; ++v) {
      for (int u = 1; u < 10; ++u) {
        const Vec2 point = bounds.min + (bounds.max - bounds.min) * Vec2(u, v) / 10.f;
        // The bounds may reach beyond the shape, hence Contains. Comparing outermost units lets a
        // spot count even if another part of the same group lies over it.
        if (unit.Get<Collider>()->Contains(point) && TakerAt(point) == &unit.Outermost())
          return point;
      }
    }
    // This marks the test as failed but doesn't stop it, so a point still has to be returned.
    ADD_FAILURE() << unit.Owner().name << " is covered all over";
    return bounds.Center();
  }

  static std::vector<Placement> PlacesOf(const UnitList& units) {
    std::vector<Placement> places;
    // Placements are taken in the world, not under a group, so they can be compared before and
    // after grouping changes the parent.
    for (const auto& unit : units) places.push_back(unit->GetTransform().PlacementUnder(nullptr));
    return places;
  }
};

// Pairs units and places by index, so both lists must name the same parts in the same order.
MATCHER_P(StandsAsIn, places, "") {
  for (size_t i = 0; i < arg.size(); ++i) {
    const Placement now = arg[i]->GetTransform().PlacementUnder(nullptr);
    const Placement& was = places[i];
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so the limit of 1 - 1e-6 allows about
    // 0.16 degrees.
    const float turn = std::abs(glm::dot(now.rotation, was.rotation));
    if (glm::distance(now.position, was.position) > 1e-3f || turn < 1 - 1e-6f) {
      *result_listener << arg[i]->Owner().name << " stands elsewhere";
      return false;
    }
  }
  return true;
}

TEST_F(History, UndoAfterUngroupingNestedGroupsPutsEveryPartBack) {
  Parts().PlacePartFromPresetSO(Catalogue::Instance().FindPart("patrol_carbine")->weaponPresetSO);
  Step();
  const auto find = [](std::string_view id) -> SelectableUnit& {
    for (const auto& unit : Selection().AvailableUnits) {
      const WeaponPart* part = unit->GetWeaponPartScript();
      if (part && part->weaponPartSO->id == id) return *unit;
    }
    throw std::runtime_error("no such part");
  };
  SelectableUnit& mag = find("curved_mag");
  SelectableUnit& grip = find("pistol_grip");
  SelectableUnit& stock = find("carbine_stock");
  const UnitList moved{mag, grip, stock};
  const auto start = PlacesOf(moved);

  SelectOnly({mag, grip});
  PressG();
  const Ref<SelectableUnit> inner = grip.Holder();
  SelectOnly({inner, stock});
  PressG();
  const Ref<SelectableUnit> outer = stock.Holder();
  ASSERT_TRUE(inner && outer);
  // The stock is held by the outer group, so dragging it takes the inner group's mag and grip
  // along.
  const Vec2 from = OpenSpotOn(stock);
  DragBetween(from, from + Vec2(0, 6));
  const auto dragged = PlacesOf(moved);
  // Makes sure that the drag moved something; otherwise the checks after Undo would pass without
  // proving anything.
  ASSERT_THAT(moved, testing::Not(StandsAsIn(start)));

  SelectOnly({outer});
  PressG();
  SelectOnly({inner});
  PressG();
  ASSERT_FALSE(grip.Holder());

  // One Undo reaches the drag although two groups were dissolved since, so the ungroupings take no
  // steps of their own.
  Undo();
  EXPECT_THAT(moved, StandsAsIn(start));
  Redo();
  EXPECT_THAT(moved, StandsAsIn(dragged));
}

TEST_F(History, DeletingAFormerMemberKeepsTheOthersMoves) {
  for (const bool grouped : {true, false}) {
    SCOPED_TRACE(grouped ? "grouped" : "selected together");
    auto& a = AddBlock({-10, 0});
    auto& b = AddBlock({10, 0});
    SelectOnly({a, b});
    if (grouped) PressG();
    // Takes hold of b alone, yet a goes along in both rounds: once through the group, once through
    // the selection.
    DragBetween({10, 0}, {10, 5});
    if (grouped) PressG();

    SelectOnly({a});
    PressKey(Key::Delete);
    Step();
    // Takes back the drag, not the deletion, so b must return to (10, 0) though a, which moved in
    // the same step, is gone.
    Undo();
    EXPECT_THAT(PositionOf(b), IsAt(10, 0));
    Redo();
    EXPECT_THAT(PositionOf(b), IsAt(10, 5));
    // Clears b away, so that the next round can put its blocks on the same spots.
    SelectOnly({b});
    PressKey(Key::Delete);
    Step();
  }
}

TEST_F(History, UndoPutsAWorkedBoltBackWhereAndAsItWas) {
  auto& bolt = *Place("rifle_bolt", {0, 0}).Get<Bolt>();
  // Measured anew at each call, as the bolt moves both when dragged and when clicked.
  const auto centre = [&] { return bolt.Get<Collider>()->WorldBounds().Center(); };
  DragBetween(centre(), centre() + Vec2(0, 5));
  const Vec3 dragged = PositionOf(bolt);
  const bool wasOpen = bolt.isOpen;
  ClickAt(centre());
  ASSERT_NE(bolt.isOpen, wasOpen);

  Undo();
  EXPECT_EQ(bolt.isOpen, wasOpen);
  EXPECT_THAT(PositionOf(bolt), IsAt(dragged.x, dragged.y));
  Undo();
  EXPECT_FALSE(bolt.isOpen);
  EXPECT_THAT(PositionOf(bolt), IsAt(0, 0));

  ClickAt(centre());
  // Opening slides the bolt left by half its sprite's width: one 6 wide, opened at the origin,
  // ends at (-3, 0). A flag or position left over from before the undo would show here.
  const float travel = bolt.Get<SpriteRenderer>()->sprite.bounds.Size().x / 2;
  EXPECT_TRUE(bolt.isOpen);
  EXPECT_THAT(PositionOf(bolt), IsAt(-travel, 0));
}

TEST_F(History, AClickThatMovesNothingIsNoStep) {
  auto& block = AddBlock({0, 0});
  ClickAt({0, 0});
  ClickAt({0, 0});
  EXPECT_EQ(HistorySize(), 0);
  DragBetween({0, 0}, {0, 5});
  // If this click were a step, the Undo below would take back the click and leave the block at (0,
  // 5).
  ClickAt({0, 5});
  Undo();
  EXPECT_THAT(PositionOf(block), IsAt(0, 0));
}

TEST_F(History, AGestureThatChangesNothingKeepsTheRedo) {
  auto& moved = AddBlock({0, 0});
  auto& locked = AddBlock({20, 0});
  locked.isLocked = true;
  const struct {
    const char* gesture;
    std::function<void()> make;
  } cases[] = {
      {"a drag of a locked part",
       [&] {
         DragBetween({20, 0}, {20, 6});
       }},
      {"a drag back to where it began",
       [&] {
         StepSeconds(0.3f);
         Press(ToScreen({20, 0}));
         MoveMouse(ToScreen({20, 6}));
         MoveMouse(ToScreen({20, 0}));
         Release();
       }},
      {"a click",
       [&] {
         ClickAt({0, 0});
       }},
      {"a band",
       [&] {
         // Starts on empty canvas, away from both blocks, so it draws a selection band and drags
         // no part.
         DragBetween({-30, 12}, {-25, 8});
       }},
  };
  DragBetween({0, 0}, {0, 5});
  // Each round begins and ends with the drag done: Undo opens the redo, the gesture runs, and Redo
  // must still find it. A gesture recorded as a step would leave the block at (0, 0).
  for (const auto& [gesture, make] : cases) {
    SCOPED_TRACE(gesture);
    Undo();
    ASSERT_THAT(PositionOf(moved), IsAt(0, 0));
    make();
    Redo();
    EXPECT_THAT(PositionOf(moved), IsAt(0, 5));
  }
}

TEST_F(History, APartDeletedInTheMiddleOfItsDragLeavesNoStep) {
  auto& a = AddBlock({-10, 0});
  // Held as a Ref, not a plain reference, so that the test can ask after the deletion whether the
  // part is gone.
  const Ref<SelectableUnit> b = AddBlock({10, 0});
  DragBetween({-10, 0}, {-10, 5});
  StepSeconds(0.3f);
  Press(ToScreen({10, 0}));
  MoveMouse(ToScreen({10, 4}));
  PressKey(Key::Delete);
  Step();
  MoveMouse(ToScreen({10, 6}));
  Release();
  ASSERT_FALSE(b);
  // The one step is the drag of a; the broken-off drag of b adds none, even though the mouse moved
  // on and was released after the deletion.
  EXPECT_EQ(HistorySize(), 1);
  Undo();
  EXPECT_THAT(PositionOf(a), IsAt(-10, 0));
}

TEST_F(History, ARestoreSetsAGroupBeforeItsPartsThoughItWasTakenInAfterThem) {
  auto& a = AddBlock({-10, 0});
  auto& b = AddBlock({10, 0});
  PartsSnapshot before = PartsSnapshot::Of(UnitList{a, b});
  SelectOnly({a, b});
  PressG();
  const Ref<SelectableUnit> holder = a.Holder();
  ASSERT_TRUE(holder);
  const PartsSnapshot grouped = PartsSnapshot::Of(UnitList{holder});
  before.Include(grouped);
  // Pins down the hard case: the group stands last among the entries, so restoring them simply
  // front to back would set its parts first. Moving the group down by 5 afterwards would then
  // carry a from (-10, 0) to (-10, -5).
  ASSERT_EQ(before.Entries().back().object, &holder->Owner());
  DragBetween({10, 0}, {10, 5});

  before.Restore();
  EXPECT_THAT(PositionOf(a), IsAt(-10, 0));
  EXPECT_THAT(PositionOf(b), IsAt(10, 0));
  EXPECT_THAT(PositionOf(*holder), IsAt(-10, 0));
}

/// Wherever its parts end up, and whatever put them there, a group takes the click on them.
class GroupHitArea : public History {
 protected:
  // Asks twice for each part: the hit test must name its outermost unit, and a real click must
  // select it. Deselecting in between keeps the click on one part from passing for the next.
  void ExpectTakenWhereTheyAre(std::initializer_list<SelectableUnit*> parts) {
    Step();
    for (SelectableUnit* part : parts) {
      const Vec2 at = PositionOf(*part);
      EXPECT_EQ(TakerAt(at), &part->Outermost()) << "at " << at.x << ", " << at.y;
      Selection().DeselectAll();
      ClickAt(at);
      EXPECT_TRUE(Selection().IsSelected(part)) << "at " << at.x << ", " << at.y;
    }
  }

  SelectableUnit& a = AddBlock({-10, 0});
  SelectableUnit& b = AddBlock({10, 0});
};

TEST_F(GroupHitArea, FollowsAPartThatUndoTakesBackOutOfIt) {
  DragBetween({-10, 0}, {10, 12});
  SelectOnly({a, b});
  PressG();
  // The group was made with a at (10, 12), right above b. Undo takes back the earlier drag while
  // the group stands, so a lands at (-10, 0), outside the area the group first covered.
  Undo();
  ASSERT_THAT(PositionOf(a), IsAt(-10, 0));
  ExpectTakenWhereTheyAre({&a, &b});
}

TEST_F(GroupHitArea, FollowsPartsGroupedInTheMiddleOfTheirDrag) {
  SelectOnly({a, b});
  StepSeconds(0.3f);
  Press(ToScreen({10, 0}));
  MoveMouse(ToScreen({10, 4}));
  // The group is made with the button still down and b at (10, 4); the same drag then carries it 6
  // further.
  PressG();
  StepSeconds(0.3f);  // held still a moment, as a hand does
  MoveMouse(ToScreen({10, 7}));
  MoveMouse(ToScreen({10, 10}));
  Release();
  ASSERT_THAT(PositionOf(b), IsAt(10, 10));
  ExpectTakenWhereTheyAre({&a, &b});
}

TEST_F(GroupHitArea, FollowsPartsThatUndoMovesInsideANewGroup) {
  SelectOnly({a, b});
  PressG();
  DragBetween({10, 0}, {10, 8});
  PressG();
  SelectOnly({a, b});
  PressG();
  // The step was recorded under the first group, dissolved since. Its undo moves the parts 8 down
  // inside the second group, which was made around them at the height they were dragged to.
  Undo();
  ASSERT_THAT(PositionOf(b), IsAt(10, 0));
  ExpectTakenWhereTheyAre({&a, &b});
}

}  // namespace
}  // namespace kastrell
