#include <algorithm>
#include <map>
#include <random>

#include "engine/gfx/sprite_renderer.h"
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
  static const AttachPoint& PointOf(const SelectableUnit& unit, PartType accepts) {
    return *std::ranges::find(unit.GetWeaponPartScript()->partTypeAttachPointList, accepts,
                              &AttachPoint::partType);
  }

  /// The markers' rule followed to the letter: true for in range, absent for hidden.
  static std::map<const AttachPoint*, bool> MarkersPairByPair() {
    std::map<const AttachPoint*, bool> shown;
    for (const auto& unit : Selection().SelectedUnits) {
      const WeaponPart& part = *unit->GetWeaponPartScript();
      for (const AttachPoint& p : part.partTypeAttachPointList) {
        shown[&p] = false;
        for (const auto& otherUnit : Selection().AvailableUnits) {
          const WeaponPart& other = *otherUnit->GetWeaponPartScript();
          for (const AttachPoint& q : other.partTypeAttachPointList) {
            if (&other == &part || !PartFunctions::IsCompatible(p, q, part, other)) continue;
            shown[&q] = glm::distance(p.Position(), q.Position()) <
                        SettingsManager::Instance().SnapDistance;
            shown[&p] |= shown[&q];
          }
        }
      }
    }
    return shown;
  }
};

TEST_F(SnappingTest, PartSnapsOnlyInRangeAndTakesItsWholeGroupAlong) {
  const Vec3 target = PointOf(Place("upper_receiver"), PartType::Barrel).Position();
  SelectableUnit& barrel = Place("mid_barrel");
  SelectableUnit& mag = Place("curved_mag", {0, 20});
  SelectableUnit& holder = Group({Group({barrel, Place("pistol_grip", {0, 30})}), mag});
  const AttachPoint& breech = PointOf(barrel, PartType::Receiver);

  holder.GetTransform().Translate(target + Vec3(0.81f, 0, 0) - breech.Position());
  EXPECT_FALSE(Parts().ShowHighlightedWpnPartAttachPoints(true));

  holder.GetTransform().Translate({-0.02f, 0, 0});
  const Vec3 magBefore = mag.GetTransform().Position();
  EXPECT_TRUE(Parts().ShowHighlightedWpnPartAttachPoints(true));
  EXPECT_THAT(breech.Position(), IsAt(target.x, target.y));
  EXPECT_THAT(mag.GetTransform().Position(), IsAt(magBefore.x - 0.79f, magBefore.y));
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
  for (int i = 0; i < 30; ++i)
    units.emplace_back(Place(ids.at(i % ids.size()), {place(random), place(random)}));
  SettingsManager& settings = SettingsManager::Instance();
  settings.SnapDistance = 3;

  for (const int count : {1, 1, 1, 2, 5, 12, 30}) {
    std::ranges::shuffle(units, random);
    SelectOnly({units.begin(), units.begin() + count});
    const bool anyInRange = Parts().ShowHighlightedWpnPartAttachPoints(false);

    std::map<const AttachPoint*, bool> shown;
    for (const auto& unit : units) {
      for (const AttachPoint& point : unit->GetWeaponPartScript()->partTypeAttachPointList) {
        if (!point.marker || !point.marker->IsActive()) continue;
        shown[&point] =
            point.marker->Get<SpriteRenderer>()->color == settings.AttachPointInRangeColor;
        EXPECT_TRUE(anyInRange || !shown[&point]);
      }
    }
    EXPECT_EQ(shown, MarkersPairByPair()) << count << " selected";
  }
}

}  // namespace

}  // namespace kastrell
