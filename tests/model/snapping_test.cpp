/*
 * Checks which attach points show markers, in which colour, and where parts land when they snap.
 * Plain reference versions of both rules walk through every pair of points, and their results are
 * compared with what the editor shows or does in small scenes, in random ones and during real
 * mouse drags. The reference versions read the current selection, positions and snap distance, so
 * they have to run while the scene is in the state being judged. For a snap this means putting the
 * parts back where they were dropped before replaying it.
 */
#include <algorithm>
#include <map>
#include <random>

#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/input/collider.h"
#include "model/catalogue/catalogue.h"
#include "model/commands/command_manager.h"
#include "model/settings_manager.h"
#include "support/editor_fixture.h"
#include "support/matchers.h"

namespace kastrell {
namespace {

using AttachPoint = PartFunctions::AttachPoint;
using PartType = WeaponPartSO::PartType;

class SnappingTest : public EditorFixture {
 protected:
  // Gives the first point that accepts the type. The unit must be a weapon part with such a point,
  // since the result of the search is used unchecked.
  static const AttachPoint& PointOf(const SelectableUnit& unit, PartType accepts) {
    return *std::ranges::find(unit.GetWeaponPartScript()->partTypeAttachPointList, accepts,
                              &AttachPoint::partType);
  }

  /// Each point of each selected unit in turn (`begin`), then its every pair with a compatible
  /// point of another unit (`visit`), in the order of the rule.
  template <class Begin, class Visit>
  static void ForEachPair(Begin begin, Visit visit) {
    // The nesting order is part of the rule, because the marker and snap versions built on it both
    // depend on which pair comes later.
    for (const auto& unit : Selection().SelectedUnits) {
      const WeaponPart* part = unit->GetWeaponPartScript();
      // Units without a weapon part script, such as group holders, have no attach points of their
      // own. Their members take part as units in their own right.
      if (!part) continue;
      for (const AttachPoint& p : part->partTypeAttachPointList) {
        begin(p);
        for (const auto& otherUnit : Selection().AvailableUnits) {
          const WeaponPart* other = otherUnit->GetWeaponPartScript();
          // Only the unit itself is left out, so two selected units can be partners of each other.
          if (!other || other == part) continue;
          for (const AttachPoint& q : other->partTypeAttachPointList) {
            if (PartFunctions::IsCompatible(p, q, *part, *other)) visit(*unit, p, q);
          }
        }
      }
    }
  }

  static bool AreInRange(const AttachPoint& p, const AttachPoint& q) {
    // The comparison is strict, so points exactly one snap distance apart are out of range.
    return glm::distance(p.Position(), q.Position()) < SettingsManager::Instance().SnapDistance;
  }

  /// The markers' rule followed to the letter: true for in range, absent for hidden.
  static std::map<const AttachPoint*, bool> MarkersPairByPair() {
    std::map<const AttachPoint*, bool> shown;
    // Starting a point's turn resets it to out of range, even if it was already marked as the
    // partner of an earlier selected point.
    ForEachPair([&](const AttachPoint& p) { shown[&p] = false; },
                [&](SelectableUnit& /*unit*/, const AttachPoint& p, const AttachPoint& q) {
                  // The partner takes the result of the latest pair, while the selected point
                  // gathers all of its own. If p1 is in range of q and p2, visited later, is not,
                  // then p1 ends true but q ends false.
                  shown[&q] = AreInRange(p, q);
                  shown[&p] |= shown[&q];
                });
    return shown;
  }

  /// The snap of a release followed to the letter: every pair in range snaps at once, measured
  /// where the parts are by then, onto the nearest point found by searching every part.
  static void SnapPairByPair() {
    ForEachPair([](const AttachPoint& /*p*/) {},
                [](SelectableUnit& unit, const AttachPoint& p, const AttachPoint& q) {
                  // Range is tested at each visit, after earlier snaps have moved the parts, so a
                  // pair that was near at the drop may no longer be. Only p is passed on, and
                  // SnapParts() looks for the target itself, which need not be q.
                  if (AreInRange(p, q)) Parts().SnapParts(unit, p);
                });
  }

  /// What the markers of these units show: true for in range, absent for hidden.
  static std::map<const AttachPoint*, bool> MarkersShown(const UnitList& units) {
    std::map<const AttachPoint*, bool> shown;
    for (const auto& unit : units) {
      const WeaponPart* part = unit->GetWeaponPartScript();
      if (!part) continue;
      for (const AttachPoint& point : part->partTypeAttachPointList) {
        // A point has no marker object until one is first needed, so null counts as hidden just as
        // an inactive marker does.
        if (point.marker && point.marker->IsActive()) {
          shown[&point] = point.marker->Get<SpriteRenderer>()->color ==
                          SettingsManager::Instance().AttachPointInRangeColor;
        }
      }
    }
    return shown;
  }

  /// Rifles of six kinds whose rows overlap, each part on its partners' attach points, and every
  /// third part pushed a little off them, so that points have partners near and far.
  UnitList PlaceRifles(int rifles, std::mt19937& random) {
    const std::array kinds{"upper_receiver", "lower_receiver", "mid_barrel",
                           "variable_scope", "pistol_grip",    "curved_mag"};
    std::uniform_real_distribution<float> push(-0.6f, 0.6f);
    UnitList units;
    for (int rifle = 0; rifle < rifles; ++rifle) {
      // Six rifles stand in a row, 12 apart, with rows 6 apart. Rifle 8 has remainder 2 and
      // quotient 1 and so stands at (24, 6).
      const Vec2 place{12.f * static_cast<float>(rifle % 6), 6.f * static_cast<float>(rifle / 6)};
      for (const char* kind : kinds) {
        SelectableUnit& part = Place(kind, place);
        // Onto the rifle's receivers, which lie nearer than any other rifle's.
        if (kind != kinds.front()) {
          Parts().SnapParts(part, part.GetWeaponPartScript()->partTypeAttachPointList.front());
        }
        // With six parts to a rifle, indices 0 and 3 are pushed, that is the upper receiver and
        // the scope. The receiver moves before the others snap to it, and the scope only after its
        // own snap. The braces make the two random draws happen from left to right.
        if (units.size() % 3 == 0) part.GetTransform().Translate({push(random), push(random), 0});
        units.emplace_back(part);
      }
    }
    Camera& camera = *Camera::Main();
    // Drags go through screen positions, so the view is set over the grid, which for 40 rifles
    // runs from x = 0 to 60 and y = 0 to 36. The camera keeps its depth.
    camera.orthographicSize = 40;
    camera.GetTransform().SetPosition({30, 15, camera.GetTransform().Position().z});
    Step();
    return units;
  }

  /// The place on screen of a selected unit's pivot where a press takes the selection along.
  static Vec2 GripOnSelection() {
    for (const auto& unit : Selection().SelectedUnits) {
      const Vec3 pivot = unit->GetTransform().Position();
      // Another part may lie over the pivot, so what a press would hit is looked up, and the pivot
      // counts only if that unit is selected.
      const Collider* hit = Collider::At(pivot);
      if (hit && Selection().IsSelected(hit->Get<SelectableUnit>())) return ToScreen(pivot);
    }
    throw std::runtime_error("No selected unit takes a press at its pivot");
  }

  // Local positions are kept so that members of a group and their holder can be put back in any
  // order without moving each other.
  static std::vector<Vec3> LocalPlaces(const UnitList& units) {
    std::vector<Vec3> places;
    for (const auto& unit : units) places.push_back(unit->GetTransform().LocalPosition());
    return places;
  }

  // Entries are matched by index, so the list has to be the one the places were read from, with
  // the units still under the same parents.
  static void PutBack(const UnitList& units, const std::vector<Vec3>& places) {
    for (size_t i = 0; i < units.size(); ++i) units[i]->GetTransform().SetLocalPosition(places[i]);
  }
};

TEST_F(SnappingTest, PartSnapsOnlyInRangeAndTakesItsWholeGroupAlong) {
  const Vec3 target = PointOf(Place("upper_receiver"), PartType::Barrel).Position();
  SelectableUnit& barrel = Place("mid_barrel");
  SelectableUnit& mag = Place("curved_mag", {0, 20});
  // The barrel sits two groups deep, so the snap has to move the outermost holder for the magazine
  // to come along.
  SelectableUnit& holder = Group({Group({barrel, Place("pistol_grip", {0, 30})}), mag});
  const AttachPoint& breech = PointOf(barrel, PartType::Receiver);

  // Puts the barrel's point 0.81 to the right of the target, just out of range. The later step of
  // -0.02 brings it to 0.79, which is in range.
  holder.GetTransform().Translate(target + Vec3(0.81f, 0, 0) - breech.Position());
  EXPECT_FALSE(Parts().ShowHighlightedWpnPartAttachPoints(true));

  holder.GetTransform().Translate({-0.02f, 0, 0});
  const Vec3 magBefore = mag.GetTransform().Position();
  EXPECT_TRUE(Parts().ShowHighlightedWpnPartAttachPoints(true));
  EXPECT_THAT(breech.Position(), IsAt(target.x, target.y));
  // The magazine shifts by the same 0.79 that the barrel's point needed to reach its target.
  EXPECT_THAT(mag.GetTransform().Position(), IsAt(magBefore.x - 0.79f, magBefore.y));
  // Snapping through this call records no step of its own in the history.
  EXPECT_TRUE(CommandManager::Instance().Commands().empty());
}

TEST_F(SnappingTest, MarkerIsMadeWhenFirstShownUnlessThePointHoldsOne) {
  const auto markersUnder = [](const SelectableUnit& unit) {
    std::vector<long> counts;
    for (const AttachPoint& point : unit.GetWeaponPartScript()->partTypeAttachPointList) {
      counts.push_back(std::ranges::count(point.attachPointTransform->Children(),
                                          WeaponPart::markerName, &Object::name));
    }
    return counts;
  };
  SelectableUnit& receiver = Place("upper_receiver");
  SelectableUnit& barrel = Place("mid_barrel", {0, 3});
  const AttachPoint& breech = PointOf(barrel, PartType::Receiver);
  // Builds a hidden marker by hand under the point, as if the point already held one. It has to be
  // taken over and shown, not doubled.
  Object& restored = breech.attachPointTransform->AddChild(std::string(WeaponPart::markerName));
  restored.Add<SpriteRenderer>();
  restored.SetActive(false);
  Step();
  EXPECT_THAT(markersUnder(receiver), testing::Each(0));

  SelectOnly({barrel});
  Parts().ShowHighlightedWpnPartAttachPoints(false);

  EXPECT_EQ(breech.marker, &restored);
  EXPECT_TRUE(restored.IsActive());
  EXPECT_THAT(markersUnder(barrel), testing::Each(1)) << "every selected point shows, once";
  // The receiver is not selected, but its point is compatible with the barrel's, so it gets a
  // marker too, made as a child of the point.
  const AttachPoint& seat = PointOf(receiver, PartType::Barrel);
  ASSERT_TRUE(seat.marker);
  EXPECT_TRUE(seat.marker->IsActive());
  EXPECT_EQ(seat.marker->Parent(), seat.attachPointTransform);
}

TEST_F(SnappingTest, MarkersAreThoseOfThePairByPairRule) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-5, 5);
  const std::array ids{"upper_receiver",    "lower_receiver", "mid_barrel",
                       "slotted_handguard", "variable_scope", "ported_brake"};
  UnitList units;
  // Thirty parts in a square of 10 by 10 with a snap distance of 3 give many points several
  // partners, both in and out of range.
  for (int i = 0; i < 30; ++i)
    units.emplace_back(Place(ids.at(i % ids.size()), {place(random), place(random)}));
  SettingsManager& settings = SettingsManager::Instance();
  settings.SnapDistance = 3;

  // The counts run from a single part to all thirty. Markers of the previous round are not cleared
  // here, so those that no longer apply have to be hidden by the call itself.
  for (const int count : {1, 1, 1, 2, 5, 12, 30}) {
    // Besides choosing other parts, the shuffle changes the order of selection, on which the
    // colour of a shared partner depends.
    std::ranges::shuffle(units, random);
    SelectOnly({units.begin(), units.begin() + count});
    const bool anyInRange = Parts().ShowHighlightedWpnPartAttachPoints(false);

    std::map<const AttachPoint*, bool> shown;
    for (const auto& unit : units) {
      for (const AttachPoint& point : unit->GetWeaponPartScript()->partTypeAttachPointList) {
        if (!point.marker || !point.marker->IsActive()) continue;
        shown[&point] =
            point.marker->Get<SpriteRenderer>()->color == settings.AttachPointInRangeColor;
        // A marker in the in-range colour is allowed only when the call also reported something in
        // range.
        EXPECT_TRUE(anyInRange || !shown[&point]);
      }
    }
    EXPECT_EQ(shown, MarkersPairByPair()) << count << " selected";
  }
}

TEST_F(SnappingTest, DraggingADenseBuildShowsAndSnapsAsThePairByPairRuleDoes) {
  std::mt19937 random(11);
  UnitList units = PlaceRifles(40, random);
  // Taken before the group is appended, while the last six entries are still the last rifle, units
  // 234 to 239.
  const UnitList lastRifle(units.end() - 6, units.end());
  // Units 120 to 131 are rifles 20 and 21. Their holder becomes entry 240, which is what
  // units.back() means below.
  units.emplace_back(Group(UnitList(units.begin() + 120, units.begin() + 132)));
  const struct {
    const char* name;
    UnitList selection;
  } cases[] = {{"one part", {units[239]}},
               {"one rifle", lastRifle},
               {"a group", {units.back()}},
               {"everything", units}};
  for (const auto& [name, selection] : cases) {
    SCOPED_TRACE(name);
    SelectOnly(selection);
    const Vec2 grip = GripOnSelection();
    // The grip is kept in world space, so each way below is an offset from where the press began
    // and not from the previous mouse position.
    const Vec2 held = Vec2(Camera::Main()->ScreenToWorld(grip));
    Press(grip);
    // Across the snap distance and back, so that points come into range and leave it.
    for (const Vec2 way :
         {Vec2(2.5f, 0.4f), Vec2(0.2f, 0.5f), Vec2(1.8f, -0.7f), Vec2(-0.1f, 0.3f)}) {
      MoveMouse(ToScreen(held + way));
      ASSERT_TRUE(Selection().IsDraggingPart);
      EXPECT_EQ(MarkersShown(units), MarkersPairByPair());
    }
    // Has to be read before the release, because the release is what snaps the parts.
    const std::vector<Vec3> dropped = LocalPlaces(units);
    Release();
    const std::vector<Vec3> snapped = LocalPlaces(units);

    // Both versions start from the same dropped places. The tolerance of 1e-4 below leaves room
    // for rounding along the different paths.
    PutBack(units, dropped);
    SnapPairByPair();
    for (size_t i = 0; i < units.size(); ++i) {
      EXPECT_LT(glm::distance(snapped[i], units[i]->GetTransform().LocalPosition()), 1e-4f)
          << "unit " << i;
    }
    // Without this the comparison would also pass if neither version moved anything.
    EXPECT_NE(snapped, dropped) << "something snapped";
  }
}

TEST_F(SnappingTest, PartsLockedDuringADragStayAndTheirMarkersFollowThePairByPairRule) {
  std::mt19937 random(3);
  const UnitList units = PlaceRifles(6, random);
  // The last rifle and one part of another, so that the dragged points have partners on both.
  UnitList selection(units.end() - 6, units.end());
  // Entry 3 is the scope of the first rifle, while the last six entries are the whole sixth rifle.
  selection.push_back(units[3]);
  SelectOnly(selection);
  const Vec2 grip = GripOnSelection();
  const Vec2 held = Vec2(Camera::Main()->ScreenToWorld(grip));
  Press(grip);
  MoveMouse(ToScreen(held + Vec2(1.2f, 0.2f)));
  ASSERT_TRUE(Selection().IsDraggingPart);
  ASSERT_EQ(MarkersShown(units), MarkersPairByPair());

  PressKey(Key::L);
  // Read after the key press, so the later mouse moves are measured against where the parts stood
  // when they were locked.
  const std::vector<Vec3> locked = LocalPlaces(units);
  for (const Vec2 way : {Vec2(2.5f, 0.4f), Vec2(-0.4f, 0.6f)}) {
    MoveMouse(ToScreen(held + way));
    // Locking does not end the drag. The mouse goes on dragging while the parts stay, and the
    // markers must match the places where they really are.
    ASSERT_TRUE(Selection().IsDraggingPart);
    EXPECT_EQ(LocalPlaces(units), locked) << "locked parts stay";
    EXPECT_EQ(MarkersShown(units), MarkersPairByPair());
  }
  Release();
}

TEST_F(SnappingTest, PartsCopiedDuringADragTakePartInItsMarkersAtOnce) {
  std::mt19937 random(5);
  const UnitList units = PlaceRifles(2, random);
  // The copies of one of its parts are partners of the others.
  SelectOnly({units.end() - 6, units.end()});
  const Vec2 grip = GripOnSelection();
  Press(grip);
  MoveMouse(grip + Vec2(40, 0));
  PressKey(Key::D);
  // A further mouse move after copying makes the drag work out its markers with the copies
  // present.
  MoveMouse(grip + Vec2(3, 2));
  ASSERT_TRUE(Selection().IsDraggingPart);
  ASSERT_GT(Selection().AvailableUnits.size(), units.size()) << "nothing was copied";
  // The list of available units is used here because `units` was filled before the copying and
  // does not contain the copies.
  EXPECT_EQ(MarkersShown(Selection().AvailableUnits.ToList()), MarkersPairByPair());
  Release();
}

TEST_F(SnappingTest, OfEquallyNearPointsThatOfTheUnitAvailableFirstIsTheTarget) {
  SelectableUnit& first = Place("upper_receiver", {0, 0});
  SelectableUnit& second = Place("upper_receiver", {0, 4});
  SelectableUnit& barrel = Place("mid_barrel", {0, 8});
  // Straight above and below the barrel's point, at the same distance.
  const auto putAt = [](const AttachPoint& point, Vec2 place) {
    point.attachPointTransform->transform.SetPosition(Vec3(place, 0));
  };
  // The barrel's point is at y = 10 and the others at 10.5 and 9.5. Floats hold these values
  // exactly, so both distances are exactly 0.5 and the tie is real.
  putAt(PointOf(barrel, PartType::Receiver), {10, 10});
  putAt(PointOf(first, PartType::Barrel), {10, 10.5f});
  putAt(PointOf(second, PartType::Barrel), {10, 9.5f});
  ASSERT_EQ(glm::distance(PointOf(barrel, PartType::Receiver).Position(),
                          PointOf(first, PartType::Barrel).Position()),
            glm::distance(PointOf(barrel, PartType::Receiver).Position(),
                          PointOf(second, PartType::Barrel).Position()));

  SelectOnly({barrel});
  ASSERT_TRUE(Parts().ShowHighlightedWpnPartAttachPoints(true));
  // The result of 10.5 is the point of the receiver placed first. Had the second one won, the
  // barrel's point would be at 9.5.
  EXPECT_THAT(PointOf(barrel, PartType::Receiver).Position(), IsAt(10, 10.5f));
}

}  // namespace

}  // namespace kastrell
