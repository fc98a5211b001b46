/*
 * Saves builds, reopens them and compares the result with what was there before. The comparison is
 * made in three ways: by the state each part carries, by the pixels of the canvas, and by the JSON
 * in the file. Some tests also edit the file to look like one from an older version, or edit the
 * reopened build to show that it still behaves like the first. References to parts are looked up
 * again after each reopening, because the parts are then new objects.
 */
#include <nlohmann/json.hpp>

#include "engine/gfx/line_renderer.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "model/bolt.h"
#include "model/catalogue/catalogue.h"
#include "model/dust_cover.h"
#include "model/i_interactable.h"
#include "model/instance_registry.h"
#include "model/part_state.h"
#include "panels/storage/screen_shot_taker.h"
#include "storage/storage_fixture.h"

namespace kastrell {
namespace {

using Json = nlohmann::ordered_json;

class RoundTripTest : public StorageFixture {
 protected:
  /// The canvas alone: the panels show what the user last chose, which a build does not keep.
  Bitmap Look() {
    // A selection would show in the picture, so it is dropped first. This changes the state of the
    // editor: callers that need a selection must make it again afterwards.
    Selection().DeselectAll();
    Object& hud = *Find<ScreenShotTaker>("ScreenShotTaker").canvasObjects;
    hud.SetActive(false);
    Step(2);
    Bitmap look = Screenshot();
    hud.SetActive(true);
    // The panels are switched back on and given a frame before returning, so that the caller can
    // go on clicking in them.
    Step();
    return look;
  }

  static void Style(SelectableUnit& unit, std::string_view style, Color tint) {
    // The style id must exist in the catalogue, as the result is used without a check.
    unit.ChangeMaterial(Catalogue::Instance().FindStyle(style)->material);
    unit.SetTint(tint);
  }

  Json FileOf(std::string_view name) const { return Json::parse(ReadDataFile(BuildPath(name))); }

  /// The first part made from that catalogue entry.
  static SelectableUnit& Made(std::string_view entry) {
    for (const auto& object : InstanceRegistry::Instance().placedInstances) {
      auto* unit = object->Get<SelectableUnit>();
      if (unit->GetWeaponPartScript()->weaponPartSO->id == entry) return *unit;
    }
    // Throwing lets callers use the reference straight away, and makes the call itself usable as a
    // test that the part exists.
    throw std::runtime_error("Nothing is made of " + std::string(entry));
  }

  /// Ungroups the outer group and closes the bolt.
  void Edit() {
    // Runs once on the original and once on the reopened build. The bolt only closes if it was
    // open before, so both runs must start from the same state for their pictures to match.
    Parts().UnGroupFromGroupHolderUnit(Made("carbine_stock").Outermost());
    Made("rifle_bolt").Get<Bolt>()->Interact();
    StepSeconds(0.5f);
  }

  static UnitList Holders() { return Parts().GetGroupedHolders(); }

  /// What every part carries, back to front. Without the material: a file keeps a style by its id
  /// and tint, which the look shows.
  static std::vector<PartState> States() {
    std::vector<const SelectableUnit*> units;
    for (const auto& object : InstanceRegistry::Instance().placedInstances) {
      units.push_back(object->Get<SelectableUnit>());
    }
    // Sorting by drawing order makes two lists comparable part by part and puts the stacking
    // itself under test: swapped layers would give a different list.
    std::ranges::sort(units, {}, [](const auto* unit) { return unit->GetRenderer()->Order(); });
    std::vector<PartState> states;
    for (const auto* unit : units) {
      states.push_back(PartState::Of(unit->Owner()));
      states.back().material.reset();
    }
    return states;
  }
};

TEST_F(RoundTripTest, ACopyAndAReopenedPartCarryAllThatTheirSourceDoes) {
  std::vector<Ref<SelectableUnit>> sources;
  for (int i = 0; i < shapeKindCount; ++i) {
    // Shapes start 5 units apart, at -14, -9, -4 and so on, and are 3 wide, so they do not
    // overlap. The tints differ as well, by one step of red for each shape.
    const float x = -14 + 5.f * static_cast<float>(i);
    sources.emplace_back(Draw(static_cast<ShapeKind>(i), {x, -9}, {x + 3, -12}));
    sources.back()->SetTint(Color::Rgb(0x2060E0 + 0x200000 * i));
  }
  // The bolt comes last, as it opens the first cover that is still closed.
  for (const auto& [entry, x] : {std::pair{"port_cover", -8},
                                 {"folding_grip", -2},
                                 {"rifle_bolt", 4},
                                 {"ribbed_port_cover", 10}}) {
    sources.emplace_back(Place(entry, {static_cast<float>(x), 5}));
  }
  // Lets the new parts start before they are opened.
  StepSeconds(0.2f);
  // A closed one keeps the rest that it took at its start.
  for (size_t i = shapeKindCount; i < shapeKindCount + 3; ++i) {
    sources[i]->Owner().Get<IInteractable>()->Interact();
    ASSERT_TRUE(PartState::Of(sources[i]->Owner()).mechanism->isOpen);
  }
  // Waits for the movements to end, so that no state is compared halfway through one.
  StepSeconds(0.5f);

  for (const auto& source : sources) {
    // Copying one source at a time keeps `Newest` unambiguous. The comparison here includes the
    // material, which `States` leaves out.
    SelectOnly({*source});
    Parts().DuplicateSelectedParts();
    EXPECT_EQ(PartState::Of(Newest().Owner()), PartState::Of(source->Owner()))
        << source->Owner().name;
  }
  Step();
  // Taken after the duplicates were made, so the file has to bring back sources and copies alike.
  const auto states = States();
  SaveAs("State");

  Reopen("State");
  EXPECT_EQ(States(), states);
}

TEST_F(RoundTripTest, AFreeHandStrokeKeepsItsOwnWidthInACopyAndAReopenedBuild) {
  auto& width = Find<InputField>("Line Width");
  // The stroke is drawn at 80 and the toolbar is then set to 25. A copy or file that took its
  // width from the toolbar would show 25 instead.
  width.SetText("80");
  SelectableUnit& stroke = Draw(ShapeKind::FreeDraw, {0, 0}, {4, 1});
  width.SetText("25");
  SelectOnly({stroke});
  Click("Duplicate");
  SelectOnly({Newest()});
  EXPECT_EQ(Find<InputField>("Line Width").Text(), "80") << "the copy";
  SaveAs("Wide");

  const auto shownWidths = [this] {
    std::vector<std::string> shown;
    // Walks a copy of the list, so that selecting parts cannot disturb the loop.
    for (const auto& object : std::vector(InstanceRegistry::Instance().placedInstances)) {
      SelectOnly({*object->Get<SelectableUnit>()});
      shown.push_back(Find<InputField>("Line Width").Text());
    }
    return shown;
  };
  Reopen("Wide");
  EXPECT_THAT(shownWidths(), testing::ElementsAre("80", "80"));

  // A file from before strokes kept their width reads as it did: they show the toolbar's.
  Json file = FileOf("Wide");
  // Without its own width a stroke falls back to the toolbar's, which still stands at 25 from
  // above.
  for (Json& part : file["weapon"]) part.erase("strokeWidth");
  WriteDataFile(BuildPath("Wide"), file.dump());
  Reopen("Wide");
  EXPECT_THAT(shownWidths(), testing::ElementsAre("25", "25"));
}

TEST_F(RoundTripTest, AReopenedBuildLooksAndEditsTheSame) {
  SelectableUnit& receiver = Place("upper_receiver", {-2, 2});
  // An uneven scale together with a turn shows up in the pixels if either is lost or applied in
  // the wrong order.
  receiver.GetTransform().SetLocalScale({1.2f, 0.9f, 1});
  receiver.GetTransform().SetEulerAngles({0, 0, 8});
  Place("mid_barrel", {9, 3}).Get<SpriteRenderer>()->SetFlipY(true);
  SelectableUnit& mag = Place("curved_mag", {0, -1});
  Style(mag, "woodland", Color::Rgb(0xC08040));
  mag.OnLayerChanged(mag.GetRenderer()->sortingOrder, -1);  // behind the receiver
  Place("rifle_bolt", {-3, 4}).Get<Bolt>()->Interact();
  Place("port_cover", {2, 5}).Get<DustCover>()->Interact();
  // The bolt and the cover must come to rest before the picture is taken, as the reopened build is
  // compared pixel by pixel.
  StepSeconds(0.5f);

  // The inner group becomes a member of the outer one, next to the stock. The outer group is then
  // scaled and turned, so the two grips get that change through two levels of holders.
  SelectableUnit& inner = Group({Place("pistol_grip", {-10, -4}), Place("folding_grip", {-6, -5})});
  SelectableUnit& outer = Group({inner, Place("carbine_stock", {-14, 0})});
  outer.GetTransform().SetLocalScale({1.3f, 0.8f, 1});
  outer.GetTransform().SetEulerAngles({0, 0, -12});
  for (int i = 0; i < shapeKindCount; ++i) {
    const float x = -14 + 5.f * static_cast<float>(i);
    Draw(static_cast<ShapeKind>(i), {x, -9}, {x + 3, -12})
        .SetTint(Color::Rgb(0x2060E0 + 0x200000 * i));
  }
  const int parts = PartCount();
  const Bitmap before = Look();
  SaveAs("Promise");
  // Saving must not disturb the build it reads, so the picture is taken again before anything is
  // edited.
  EXPECT_EQ(DifferingPixels(Look(), before), 0) << "saving changed the canvas";
  // Edits the original only after it was saved. The file therefore holds the unedited build, and
  // this picture is what the same edit must give once it is reopened.
  Edit();
  const Bitmap edited = Look();

  Reopen("Promise");
  EXPECT_EQ(PartCount(), parts);
  EXPECT_EQ(DifferingPixels(Look(), before), 0);
  SelectableUnit& reopenedOuter = Made("carbine_stock").Outermost();
  EXPECT_EQ(reopenedOuter.GetGroupedUnits().size(), 2);
  // The grip's direct holder is the inner group, so the outer one is two steps up. A flattened
  // group would fail here even if it looked the same.
  EXPECT_EQ(Made("pistol_grip").Holder()->Holder(), &reopenedOuter) << "the inner group";
  Edit();
  EXPECT_EQ(DifferingPixels(Look(), edited), 0);
}

TEST_F(RoundTripTest, TheFileIsVersionedJsonThatNamesEntriesByTheirIds) {
  Group({Place("pistol_grip"), Place("curved_mag", {4, 0})});
  Draw(ShapeKind::FreeDraw, {2, -6}, {6, -8});
  SaveAs("Format");

  const Json file = FileOf("Format");
  std::vector<std::string> keys;
  // The ordered JSON type keeps the keys as they stand in the file, so this fixes the order of the
  // sections as well as their names.
  for (const auto& [key, value] : file.items()) keys.push_back(key);
  EXPECT_THAT(keys, testing::ElementsAre("version", "groupedObjects", "materials", "mesh",
                                         "Vectors", "weapon"));
  EXPECT_EQ(file["version"], 1);
  EXPECT_EQ(file["weapon"][0]["weaponPartSO"], "pistol_grip");
  EXPECT_EQ(file["materials"][0]["style"], "default");
  EXPECT_EQ(file["mesh"].size(), 1);
  EXPECT_EQ(file["groupedObjects"][0]["groupedUnits"].size(), 2);
}

TEST_F(RoundTripTest, PartsOfOneStyleShareAnEntryAndAnOlderFileOfOneEachStillReads) {
  const std::array<std::pair<std::string_view, Color>, 3> styles = {
      std::pair{"default", Color::white},
      {"woodland", Color::Rgb(0xC08040)},
      {"desert", Color::Rgb(0x4080C0)}};
  for (int i = 0; i < 9; ++i) {
    // Styles repeat every three parts and entries every two, so in nine parts each style falls on
    // both a magazine and a grip.
    const auto& [style, tint] = styles[i % styles.size()];
    Style(Place(i % 2 ? "curved_mag" : "pistol_grip", {-12.f + 3.f * i, 0}), style, tint);
  }
  const auto states = States();
  const Bitmap look = Look();
  SaveAs("Alike");

  Json file = FileOf("Alike");
  // Nine parts in three styles must give three entries, not nine.
  ASSERT_EQ(file["materials"].size(), styles.size());
  for (size_t i = 0; i < file["weapon"].size(); ++i) {
    const Json& entry = file["materials"][file["weapon"][i]["material"].get<size_t>()];
    EXPECT_EQ(entry["style"], styles[i % styles.size()].first) << i;
  }
  // As older versions wrote it: an entry for each part.
  Json older = file;
  older["materials"] = Json::array();
  for (Json& part : older["weapon"]) {
    older["materials"].push_back(file["materials"][part["material"].get<size_t>()]);
    // The entry was just appended, so the last index is the right one. Part 4 pointed at the
    // shared entry 1 and now points at its own copy, entry 4.
    part["material"] = older["materials"].size() - 1;
  }
  WriteDataFile(BuildPath("Older"), older.dump());

  for (const std::string name : {"Alike", "Older"}) {
    SCOPED_TRACE(name);
    Reopen(name);
    EXPECT_EQ(States(), states);
    EXPECT_EQ(DifferingPixels(Look(), look), 0);
    // Each part has a material of its own, shared entry or not.
    SelectableUnit& first = Made("pistol_grip");
    const Color before = Made("curved_mag").RealMaterial()->color;
    // Changes one part only; the magazine's colour was copied beforehand so that a shared material
    // would show as a difference.
    Style(first, "woodland", Color::Rgb(0x102030));
    EXPECT_EQ(Made("curved_mag").RealMaterial()->color, before);
  }
}

TEST_F(RoundTripTest, AnOverwrittenFileHoldsTheNewBuildOnly) {
  // The first save fills the groups, the meshes and the lines, so anything left over in the second
  // would show in its own section.
  Group({Place("pistol_grip"), Place("curved_mag", {4, 0})});
  Draw(ShapeKind::FreeDraw, {2, -6}, {6, -8});
  Draw(ShapeKind::Line, {2, -9}, {6, -10});
  SaveAs("Twice");
  // Deleting leaves the registry's meshes and line snapshots behind.
  UnitList everything;
  // Gathers the parts first and deletes them afterwards, so the registry is not changed while it
  // is being walked.
  for (const auto& object : InstanceRegistry::Instance().placedInstances) {
    everything.emplace_back(object->Get<SelectableUnit>());
  }
  SelectOnly(everything);
  Parts().DestroySelectedPart();
  StepSeconds(0.3f);
  Place("carbine_stock");
  SaveAs("Twice");

  const Json file = FileOf("Twice");
  // With no groups the key is absent altogether, whereas the mesh and line lists are still
  // written, only empty.
  EXPECT_FALSE(file.contains("groupedObjects"));
  EXPECT_EQ(file["mesh"].size(), 0);
  EXPECT_EQ(file["Vectors"].size(), 0);
  EXPECT_EQ(file["weapon"].size(), 1);
  Reopen("Twice");
  EXPECT_EQ(PartCount(), 1);
  EXPECT_TRUE(Holders().empty());
}

TEST_F(RoundTripTest, ABuildLoadedBesidePartsIsSavedWithThem) {
  Place("carbine_stock");
  SaveAs("Stock");
  // Starts afresh, so that the stock can only come from the file and not from the canvas it was
  // saved from.
  Restart();
  LoadScene(Constants::WeaponBuildSceneName);
  Place("curved_mag", {6, 0});
  OpenSaveDialog("Stock");
  Click("Save Dialog(Clone)/Buttons/Load");
  StepSeconds(0.3f);
  // Loading keeps the magazine and adds the stock beside it. The next save must then treat the
  // loaded part like one placed by hand.
  EXPECT_EQ(PartCount(), 2);
  SaveAs("Both");

  Reopen("Both");
  EXPECT_EQ(PartCount(), 2);
  EXPECT_NO_THROW(Made("curved_mag"));
  EXPECT_NO_THROW(Made("carbine_stock"));
}

TEST_F(RoundTripTest, LinesOfOneNameKeepTheirOwnPoints) {
  SelectableUnit& first = Draw(ShapeKind::Line, {0, 0}, {4, 3});
  SelectableUnit& second = Draw(ShapeKind::Line, {-6, -2}, {-1, -7});
  // As files of older versions may have them.
  second.Owner().name = first.Owner().name;
  // These are copies, since reopening the build replaces the renderers they come from.
  const auto firstPoints = first.Get<LineRenderer>()->points;
  const auto secondPoints = second.Get<LineRenderer>()->points;
  SaveAs("Lines");

  Reopen("Lines");
  const auto& placed = InstanceRegistry::Instance().placedInstances;
  ASSERT_EQ(placed.size(), 2);
  // Also relies on parts coming back in the order in which they were placed.
  EXPECT_EQ(placed[0]->Get<LineRenderer>()->points, firstPoints);
  EXPECT_EQ(placed[1]->Get<LineRenderer>()->points, secondPoints);
}

TEST_F(RoundTripTest, APartSavedInXRayComesBackInItsStyleAndUnlocked) {
  SelectableUnit& mag = Place("curved_mag");
  Style(mag, "desert", Color::Rgb(0xA0C0FF));
  SelectOnly({mag});
  PressKey(Key::X);
  PressKey(Key::L);
  // Makes sure that both keys took effect; otherwise the checks after reopening would pass without
  // proving anything.
  ASSERT_TRUE(mag.isXrayMaterial && mag.isLocked);
  SaveAs("Xray");
  EXPECT_TRUE(mag.isXrayMaterial) << "saving leaves x-ray on";

  Reopen("Xray");
  SelectableUnit& reopened = Made("curved_mag");
  EXPECT_FALSE(reopened.isXrayMaterial);
  EXPECT_FALSE(reopened.isLocked) << "locks are not saved";
  // Compares ids and not pointers, because a part has a material of its own and not the
  // catalogue's object.
  EXPECT_EQ(reopened.RealMaterial()->id, Catalogue::Instance().FindStyle("desert")->material->id);
  EXPECT_EQ(reopened.Tint(), Color::Rgb(0xA0C0FF));
}

}  // namespace

}  // namespace kastrell
