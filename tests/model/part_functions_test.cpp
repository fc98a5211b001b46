/*
 * Builds small arrangements of parts, drawn lines and groups in an editor and checks what placing,
 * ungrouping, copying, deleting, undoing and working a bolt leave behind. The tests act through
 * the part functions, the command history or a part's own interaction, then compare the units with
 * shared singletons such as the registry, the action list and the selection. Expected counts
 * therefore include the units placed during setup. After a deletion or an ungrouping, Step() runs
 * before the results are read.
 */
#include <numeric>
#include <random>

#include "drawing/shape_entries.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "model/action_manager.h"
#include "model/bolt.h"
#include "model/catalogue/catalogue.h"
#include "model/commands/command_manager.h"
#include "model/dust_cover.h"
#include "model/instance_registry.h"
#include "model/layer_manager.h"
#include "support/editor_fixture.h"
#include "support/matchers.h"

namespace kastrell {
namespace {

using testing::ElementsAre;

class PartFunctionsTest : public EditorFixture {
 protected:
  /// A finished line, handed over as the drawing tools hand theirs.
  static SelectableUnit& DrawLine(Vec2 from, Vec2 to) {
    Object& line = ShapeEntry(ShapeKind::Line).partTemplate.Instantiate(nullptr);
    // The line's place is given by its points alone and not by moving its transform, so a reader
    // has to map a point to world space to learn where the line stands.
    line.Get<LineRenderer>()->points = {Vec3(from, 0), Vec3(to, 0)};
    Parts().DrawnShapePlaced(&line, line.Get<SelectableUnit>());
    return *line.Get<SelectableUnit>();
  }

  /// Moves the unit along x as one recorded step.
  static void MoveTo(SelectableUnit& unit, float x) {
    // The snapshot has to come before the move, because RecordChangeSince() is handed only the
    // earlier state and is called once the new one is in place.
    const PartsSnapshot before = PartsSnapshot::Of(UnitList{unit});
    unit.GetTransform().SetPosition({x, 0, 0});
    CommandManager::Instance().RecordChangeSince(before);
  }

  // Counts over the whole action list, so actions logged during a test's setup are included if
  // they are of the same kind.
  static size_t CountActions(std::string_view kind) {
    return std::ranges::count(ActionManager::Instance().GetActionList(), kind,
                              &ActionManager::Action::actionType);
  }
};

TEST_F(PartFunctionsTest, PresetIsPlacedBackToFrontAboveWhatIsThere) {
  Place("curved_mag");
  const WeaponPartSO* preset = Catalogue::Instance().FindPart("patrol_carbine");
  // A preset stands for several parts, so there is no single unit to return, and null is the
  // expected result of a successful placing.
  EXPECT_EQ(Parts().PlacePartFromSO(preset), nullptr);

  const auto& placed = InstanceRegistry::Instance().placedInstances;
  // The extra one is the magazine placed first. It has order 0, and the preset's parts follow with
  // 1, 2 and so on in registry order.
  ASSERT_EQ(placed.size(), preset->weaponPresetSO->parts.size() + 1);
  for (int i = 0; i < std::ssize(placed); ++i)
    EXPECT_EQ(placed[i]->Get<SpriteRenderer>()->sortingOrder, i);
  // Each placed part logs one action and the preset as a whole adds none of its own.
  EXPECT_EQ(ActionManager::Instance().GetActionList().size(), placed.size());
}

TEST_F(PartFunctionsTest, UngroupingTheOuterGroupLeavesTheInnerOneWhole) {
  SelectableUnit& stock = Place("carbine_stock", {-8, 0});
  SelectableUnit& grip = Place("pistol_grip", {0, -4});
  SelectableUnit& mag = Place("curved_mag", {8, -4});
  SelectableUnit& inner = Group({stock, grip});
  // Held as a Ref because ungrouping destroys this holder, and the Ref can then be tested for
  // having become empty.
  const Ref<SelectableUnit> outer = Group({inner, mag});
  EXPECT_THAT(Selection().SelectedUnits.ToList(), ElementsAre(&stock, &grip, &inner, &mag, outer));
  EXPECT_TRUE(Parts().AreAllSelectedPartsInSameGrouped());
  // While grouped, a press on the magazine reaches the outer holder. After ungrouping, the
  // magazine's own collider has to be enabled again.
  EXPECT_EQ(&Collider::At({8, -4})->Owner(), &outer->Owner());

  outer->GetTransform().SetLocal({{0, 0, 0}, FromEuler({0, 0, 40}), {2, 1, 1}});
  // A point off the pivot is followed, so that a lost rotation or the uneven scale of 2 by 1 shows
  // as well as a lost position.
  const Vec3 corner = grip.GetTransform().PointToWorld({1, 1, 0});
  Parts().UnGroupParts();
  Step();
  EXPECT_FALSE(outer);
  EXPECT_EQ(mag.Holder(), nullptr);
  EXPECT_EQ(grip.Holder(), &inner);
  EXPECT_THAT(grip.GetTransform().PointToWorld({1, 1, 0}), IsAt(corner.x, corner.y));
  EXPECT_TRUE(mag.Get<Collider>()->IsEnabled());
  EXPECT_FALSE(Parts().AreAllSelectedPartsInSameGrouped());
}

TEST_F(PartFunctionsTest, CopiesKeepTheLookAndStackingOfTheirSources) {
  SelectableUnit& below = Place("pistol_grip");
  SelectableUnit& above = Place("curved_mag", {3, 1});
  above.Get<SpriteRenderer>()->SetFlipX(true);
  above.ChangeMaterial(Catalogue::Instance().FindStyle("woodland")->material);
  // The members are named top first, against their stacking, so a copy that merely followed this
  // order would leave the wrong part as the newest.
  Group({above, below}).GetTransform().SetLocal({{5, 5, 0}, FromEuler({0, 0, 30}), {2, 1, 1}});
  Parts().DuplicateSelectedParts();

  SelectableUnit& copy = Newest();
  const Vec3 corner = above.GetTransform().PointToWorld({1, 2, 0});
  EXPECT_EQ(copy.GetWeaponPartScript()->weaponPartSO->id, "curved_mag");
  EXPECT_THAT(copy.GetTransform().PointToWorld({1, 2, 0}), IsAt(corner.x, corner.y));
  EXPECT_TRUE(copy.Get<SpriteRenderer>()->FlipX());
  EXPECT_EQ(copy.RealMaterial()->id, "woodland");
  // Tinting the copy must not reach its source, which is still white because the two do not share
  // their tint.
  copy.SetTint(Color::black);
  EXPECT_EQ(above.Tint(), Color::white);
}

TEST_F(PartFunctionsTest, CopiesStackSpritesBottomUpAndLeaveTheOthersInSelectionOrder) {
  // Enough units for the sort to leave its simple form, which is where a faulty order shows.
  // Unit i stands at x = i; every third is a line.
  std::vector<int> orders(24);
  std::iota(orders.begin(), orders.end(), 0);
  std::ranges::shuffle(orders, std::mt19937(3));
  const auto isLine = [](int i) { return i % 3 == 1; };
  UnitList units;
  for (int i = 0; i < std::ssize(orders); ++i) {
    const Vec2 at(static_cast<float>(i), 0);
    if (isLine(i)) {
      units.emplace_back(DrawLine(at, at + Vec2(0, 2)));
    } else {
      units.emplace_back(Place("curved_mag", at));
      // The orders are distinct, so exactly one sequence of the sprite copies is right.
      units.back()->Get<SpriteRenderer>()->sortingOrder = 100 + orders[i];
    }
  }
  SelectOnly(units);
  UnitList copies;
  // Copies are gathered in the order they are announced, which is the order under test.
  Parts().OnPartAdded.Subscribe([&](const auto& args) { copies.push_back(args.partUnitAdded); });
  Parts().DuplicateSelectedParts();
  std::vector<int> sources;
  for (const auto& copy : copies) {
    // A line is located by its first point and a sprite by its pivot. Rounding x then gives back
    // the index i of the source unit.
    const auto* line = copy->Get<LineRenderer>();
    const Vec3 at = line ? copy->GetTransform().PointToWorld(line->points.at(0))
                         : copy->GetTransform().Position();
    sources.push_back(static_cast<int>(std::lround(at.x)));
  }

  ASSERT_EQ(sources.size(), units.size());
  int lastOrder = -1;
  for (int i = 0; i < std::ssize(sources); ++i) {
    if (isLine(i)) {
      EXPECT_EQ(sources[i], i) << "copy " << i;
    } else {
      ASSERT_FALSE(isLine(sources[i])) << "copy " << i;
      EXPECT_GT(orders[sources[i]], lastOrder) << "copy " << i;
      lastOrder = orders[sources[i]];
    }
  }
}

TEST_F(PartFunctionsTest, DeletingAHolderAccountsForEveryMemberOnce) {
  SelectableUnit& kept = Place("carbine_stock");
  SelectableUnit& grip = Place("pistol_grip");
  SelectableUnit& mag = Place("curved_mag");
  mag.ChangeMaterial(Catalogue::Instance().xRayMaterial);
  Group({grip, mag});
  // The magazine is no longer selected itself, yet it has to go because its holder does.
  Selection().Deselect(mag);
  int announced = 0;
  Parts().OnPartDestroyed.Subscribe([&](const auto&) { ++announced; });

  Parts().DestroySelectedPart();
  Step();
  // Three are the grip, the magazine and their holder. The grip is both selected and a member of a
  // deleted holder, but must be announced and logged only once.
  EXPECT_EQ(announced, 3);
  EXPECT_EQ(CountActions("PartRemoved"), 3);
  EXPECT_THAT(InstanceRegistry::Instance().placedInstances, ElementsAre(&kept.Owner()));
  // The x-ray material was used by the deleted magazine alone, so its entry has to go with it.
  EXPECT_THAT(InstanceRegistry::Instance().instanceMaterials, ElementsAre(kept.RealMaterial()));
  EXPECT_THAT(Selection().AvailableUnits.ToList(), ElementsAre(&kept));
  EXPECT_EQ(LayerManager::Instance().LayerObjects().size(), 1);
}

TEST_F(PartFunctionsTest, HistoryCursorTurnsAroundStopsAtTheEndsAndForgetsDeletedParts) {
  SelectableUnit& part = Place("pistol_grip");
  SelectableUnit& other = Place("curved_mag");
  // Moves of the two parts alternate, so every second step in the history belongs to the part that
  // is deleted below.
  for (const float x : {1.f, 2.f, 3.f}) {
    MoveTo(part, x);
    MoveTo(other, x);
  }
  SelectOnly({other});
  Parts().DestroySelectedPart();
  Step();

  std::vector<float> stops;
  for (const char press : std::string("uuuurrrrur")) {
    CommandManager::Instance().StepThroughCommands(press == 'u');
    stops.push_back(part.GetTransform().Position().x);
  }
  // From x = 3 three undos give 2, 1, 0 and the fourth stays at 0. Redoing gives 1, 2, 3 and stays
  // at 3, and turning around gives 2, then 3. No press is spent on a step of the deleted part.
  EXPECT_THAT(stops, ElementsAre(2, 1, 0, 0, 1, 2, 3, 3, 2, 3));
}

TEST_F(PartFunctionsTest, AMoveAfterAnUndoDropsTheUndoneStep) {
  SelectableUnit& a = Place("pistol_grip");
  SelectableUnit& b = Place("curved_mag");
  SelectableUnit& c = Place("carbine_stock");
  MoveTo(a, 1);
  MoveTo(b, 2);
  CommandManager& history = CommandManager::Instance();
  history.StepThroughCommands(true);
  MoveTo(c, 3);
  // The moves of a and c remain. That of b was undone before c moved, so it is dropped.
  ASSERT_EQ(history.Commands().size(), 2);

  // Redoing the dropped move would give an arrangement the build never had: b moved, c as well.
  const auto xs = [&] {
    return std::vector<float>{a.GetTransform().Position().x, b.GetTransform().Position().x,
                              c.GetTransform().Position().x};
  };
  std::vector<std::vector<float>> seen;
  for (const char press : std::string("uuurrr")) {
    history.StepThroughCommands(press == 'u');
    seen.push_back(xs());
  }
  using V = std::vector<float>;
  EXPECT_THAT(seen,
              ElementsAre(V{1, 0, 0}, V{0, 0, 0}, V{0, 0, 0}, V{1, 0, 0}, V{1, 0, 3}, V{1, 0, 3}));
}

TEST_F(PartFunctionsTest, OpeningTheBoltOpensTheCoverOfItsWeaponAndClosingItDoesNot) {
  // Apart from any receiver, a bolt has no cover to open, even one that it lies on.
  auto& stray = *Place("port_cover", {0, 30}).Get<DustCover>();
  Place("rifle_bolt", {0, 30}).Get<Bolt>()->Interact();
  EXPECT_FALSE(stray.IsOpen());

  const UnitList grouped = PlaceWeapon({0, -15});
  Group(grouped);
  const UnitList weapon = PlaceWeapon({0, 0});
  // PlaceWeapon() returns the cover at index 1 and the bolt at index 2, and the checks below rely
  // on that order.
  auto& bolt = *weapon[2]->Get<Bolt>();
  auto& cover = *weapon[1]->Get<DustCover>();
  const Vec3 closed = bolt.GetTransform().Position();
  bolt.Interact();
  EXPECT_LT(bolt.GetTransform().Position().x, closed.x - 1);
  // An open cover is mirrored top to bottom, so the direction (1, 1) becomes (1, -1). Closing it
  // below brings (1, 1) back.
  EXPECT_THAT(cover.GetTransform().VectorToWorld({1, 1, 0}), IsAt(1, -1));
  EXPECT_FALSE(grouped[1]->Get<DustCover>()->IsOpen());
  bolt.Interact();
  EXPECT_EQ(bolt.GetTransform().Position(), closed);
  EXPECT_TRUE(cover.IsOpen());
  cover.Interact();
  EXPECT_THAT(cover.GetTransform().VectorToWorld({1, 1, 0}), IsAt(1, 1));

  // A bolt inside a group still finds the cover of its own weapon, and the other weapon's cover,
  // closed just above, stays closed.
  grouped[2]->Get<Bolt>()->Interact();
  EXPECT_TRUE(grouped[1]->Get<DustCover>()->IsOpen());
  EXPECT_FALSE(cover.IsOpen());
}

}  // namespace

}  // namespace kastrell
