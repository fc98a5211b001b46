/*
 * Checks the loaded catalogue for gaps, duplicates and parts that do not draw or fit, mostly by
 * walking its lists and gathering what it finds in sets and counters. Where data alone cannot
 * tell, a test instantiates part templates under "PartContainer" and asks the resulting objects,
 * or photographs them off screen and looks at the pixels. The canvas is shared within a test, so
 * loops that judge one entry at a time remove its parts before the next. One test reads the JSON
 * files itself, to hold the loaded lists against their source.
 */
#include "model/catalogue/catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

#include "engine/gfx/camera.h"
#include "engine/gfx/render_target.h"
#include "engine/input/collider.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "engine/store/json.h"
#include "model/bolt.h"
#include "model/dust_cover.h"
#include "model/folding_grip.h"
#include "support/editor_fixture.h"

namespace kastrell {
namespace {

class CatalogueTest : public EditorFixture {
 protected:
  // Parts and presets sit in this one list; an entry is a preset when its weaponPresetSO is set,
  // which the loops below test to leave one kind out.
  static const auto& Entries() { return Catalogue::Instance().parts.weaponPartSOList; }

  static std::vector<const WeaponPart*> PartsOnCanvas() {
    const auto parts = Find("PartContainer").GetAllInTree<WeaponPart>();
    return {parts.begin(), parts.end()};
  }

  static void ClearCanvas() {
    // The children are copied into a vector first, so that the loop does not walk the very list
    // the destroyed parts are leaving.
    for (Object* part : std::vector(Find("PartContainer").Children())) part->DestroyNow();
  }

  // Renders the canvas once through a temporary camera onto a clear ground, so pixels that nothing
  // covers stay zero, as IsBlank expects.
  static Bitmap Photograph() {
    Object& stand = Object::Create("Stand");
    auto& camera = stand.Add<Camera>();
    camera.target = std::make_shared<RenderTarget>(IVec2(128, 64));
    camera.backgroundColor = Color::clear;
    camera.Render();
    // Read back before the stand is destroyed, because the camera reference dies with it.
    Bitmap picture = camera.target->ReadPixels();
    stand.DestroyNow();
    return picture;
  }

  static bool IsBlank(const Bitmap& picture) { return std::ranges::max(picture.rgba) == 0; }

  // Compatible kinds are not enough: two points must also coincide as the parts now lie. Points
  // 0.005 units apart meet, points 0.02 apart do not.
  static bool Meet(const WeaponPart& a, const WeaponPart& b) {
    for (const auto& p : a.partTypeAttachPointList) {
      for (const auto& q : b.partTypeAttachPointList) {
        if (PartFunctions::IsCompatible(p, q, a, b) &&
            glm::distance(p.Position(), q.Position()) < 0.01f)
          return true;
      }
    }
    return false;
  }
};

TEST_F(CatalogueTest, EveryEntryHasAPictureAndEveryPartDrawsAndCanBeHit) {
  std::set<std::string> names;
  for (const WeaponPartSO* entry : Entries()) {
    SCOPED_TRACE(entry->id);
    EXPECT_TRUE(names.insert(entry->partName).second);
    EXPECT_FALSE(IsBlank(entry->previewSprite.texture->GetBitmap()));
    if (entry->weaponPresetSO) continue;

    const Object& part = entry->partTemplate.Instantiate(&Find("PartContainer"));
    EXPECT_FALSE(IsBlank(Photograph()));
    // Compares sizes, not places. The length ignores sign, so a collider that is too large counts
    // like one too small: 0.5 off both ways gives 0.71 and passes, 0.6 both ways gives 0.85 and
    // fails.
    const Vec2 slack = entry->sprite.bounds.Size() - part.Get<Collider>()->WorldBounds().Size();
    EXPECT_LT(glm::length(slack), 0.8f);
    ClearCanvas();
    // Unloaded after the canvas is cleared, when the part that drew with this texture is gone.
    entry->sprite.texture->Unload();
  }
}

TEST_F(CatalogueTest, EveryKindIsUsedAndEveryAttachPointHasAPartner) {
  std::set<std::string_view> types;
  std::set<std::string_view> subTypes;
  for (const WeaponPartSO* entry : Entries()) {
    if (entry->weaponPresetSO) continue;
    types.insert(NameOf(entry->partType));
    subTypes.insert(NameOf(entry->subPartType));
    // These parts stay on the canvas together, because the search below needs the whole catalogue
    // as possible partners.
    entry->partTemplate.Instantiate(&Find("PartContainer"));
  }
  // The match must be exact, so a kind that is declared but used by no part fails here.
  EXPECT_THAT(types, testing::UnorderedElementsAreArray(NamesOf(WeaponPartSO::PartType{})));
  EXPECT_THAT(subTypes, testing::UnorderedElementsAreArray(NamesOf(WeaponPartSO::SubPartType{})));

  Step();
  for (const WeaponPart* part : PartsOnCanvas()) {
    for (const auto& point : part->partTypeAttachPointList) {
      EXPECT_TRUE(Parts().FindClosestAttachPoint(*part->Get<SelectableUnit>(), point))
          << part->weaponPartSO->id << " accepts " << point.PartTypeString();
    }
  }
}

TEST_F(CatalogueTest, EveryPresetHangsTogetherAndLiesInView) {
  std::set<WeaponPartSO::WeaponType> classes;
  for (const WeaponPartSO* entry : Entries()) {
    if (!entry->weaponPresetSO) continue;
    classes.insert(entry->weaponType);
    for (const PartData& data : entry->weaponPresetSO->parts) {
      data.part->partTemplate.Instantiate(&Find("PartContainer"))
          .transform.SetPosition(data.transformLocalPosition);
    }
    auto parts = PartsOnCanvas();
    auto joined = parts.begin() + 1;
    // Spreads out from the first part. Those before `joined` are known to hang together, and each
    // in turn pulls the ones it meets across that border. With A-B, B-C and a lone D, `joined`
    // goes from 1 to 2 to 3, then `part` catches up and D is left outside. The preset needs at
    // least one part, since `joined` starts one past the beginning.
    for (auto part = parts.begin(); part != joined; ++part) {
      joined = std::partition(joined, parts.end(),
                              [&](const auto* other) { return Meet(**part, *other); });
    }
    EXPECT_EQ(joined, parts.end()) << entry->id;
    // Two opposite corners are enough, as a rectangle lies within another once its lowest and
    // highest corners do.
    for (const Vec2 corner : {entry->previewSprite.bounds.min, entry->previewSprite.bounds.max}) {
      EXPECT_TRUE(Camera::Main()->WorldBounds().Contains(corner)) << entry->id;
    }
    ClearCanvas();
  }
  // The set holds distinct classes, so this asks for at least one preset in each.
  EXPECT_EQ(classes.size(), NamesOf(WeaponPartSO::WeaponType{}).size());
}

TEST_F(CatalogueTest, EveryStyleLooksLikeNoOtherAndKeepsThePartsOutline) {
  SelectableUnit& part = Place("carbine_stock");
  std::set<std::vector<std::uint8_t>> looks;
  for (const WeaponMaterialSO* style : Catalogue::Instance().styles.weaponMaterialSOList) {
    // The keep-as-it-is entry is never put on a part.
    if (style == Catalogue::Instance().defaultStyle) continue;
    part.ChangeMaterial(style->material);
    const Bitmap picture = Photograph();
    // The same part is photographed each time, so pictures differ by style alone; the insertion
    // fails when two styles give identical pixels.
    EXPECT_TRUE(looks.insert(picture.rgba).second) << style->materialName;
    EXPECT_FALSE(IsBlank(picture)) << style->materialName;
    // This pixel lies beside the part. A style that painted the whole sprite rectangle would pass
    // the two checks above but fail here.
    EXPECT_EQ(picture.At(90, 52).a, 0) << style->materialName;
  }
}

TEST_F(CatalogueTest, AnimatedStylesMoveAndNoOtherDoes) {
  SelectableUnit& part = Place("carbine_stock");
  for (const WeaponMaterialSO* style : Catalogue::Instance().styles.weaponMaterialSOList) {
    part.ChangeMaterial(style->material);
    // Taken after the material is changed, so that a difference half a second later comes from
    // movement and not from the new style.
    const Bitmap before = Photograph();
    StepSeconds(0.5f);
    const bool moves = !(Photograph() == before);
    EXPECT_EQ(moves, style->materialType == WeaponMaterialSO::MaterialType::Animated)
        << style->materialName;
  }
}

/// The ids of one list ("parts", "presets" or "styles") in every catalogue file, in order.
std::vector<std::string> IdsInFiles(const char* list) {
  std::vector<std::string> ids;
  const Json index = ParseJson(ReadFile(Folders::Asset("catalogue/index.json")));
  for (const auto& file : index) {
    const Json content =
        ParseJson(ReadFile(Folders::Asset("catalogue/" + file.get<std::string>())));
    // A file without this list yields an empty array and adds nothing, while an entry without an
    // id throws and fails the test.
    for (const auto& entry : content.value(list, Json::array())) ids.push_back(entry.at("id"));
  }
  return ids;
}

TEST_F(CatalogueTest, EveryEntryOfTheFilesIsReadUnderAnIdOfItsOwn) {
  std::vector<std::string> partIds = IdsInFiles("parts");
  // Presets join the parts because both are looked up through FindPart and may not share an id.
  // Styles are checked apart, so one may bear the id of a part.
  std::ranges::copy(IdsInFiles("presets"), std::back_inserter(partIds));
  const std::vector<std::string> styleIds = IdsInFiles("styles");
  for (const auto& ids : {partIds, styleIds}) {
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size()) << "an id is used twice";
  }
  for (const auto& id : partIds) EXPECT_TRUE(Catalogue::Instance().FindPart(id)) << id;
  for (const auto& id : styleIds) EXPECT_TRUE(Catalogue::Instance().FindStyle(id)) << id;
  // The lookups show that nothing from the files was dropped; the equal counts also rule out
  // loaded entries that the files do not list.
  EXPECT_EQ(Entries().size(), partIds.size());
  EXPECT_EQ(Catalogue::Instance().styles.weaponMaterialSOList.size(), styleIds.size());
}

TEST_F(CatalogueTest, OffersEnoughOfEveryKindToBuildInManyWays) {
  using enum WeaponPartSO::PartType;
  std::map<WeaponPartSO::WeaponType, int> perClass;
  std::map<WeaponPartSO::PartType, int> perType;
  int parts = 0;
  int presets = 0;
  for (const WeaponPartSO* entry : Entries()) {
    (entry->weaponPresetSO ? presets : parts) += 1;
    if (entry->weaponPresetSO) continue;
    ++perClass[entry->weaponType];
    ++perType[entry->partType];
  }
  EXPECT_GE(parts, 160);
  EXPECT_GE(presets, 12);
  const auto classes = NamesOf(WeaponPartSO::WeaponType{});
  for (size_t type = 0; type < classes.size(); ++type) {
    // A class without parts is missing from the map; indexing then yields 0, which fails the check
    // with the class's name. The cast relies on the names being in enumerator order from 0.
    EXPECT_GE(perClass[static_cast<WeaponPartSO::WeaponType>(type)], 12) << classes[type];
  }
  const struct {
    const char* what;
    std::vector<WeaponPartSO::PartType> types;
    int least;
  } kinds[] = {
      {"barrels", {Barrel}, 8},
      {"stocks", {Stock}, 8},
      {"grips", {Grip, PistolGrip, ForeGrip}, 8},
      {"magazines", {Mag}, 8},
      {"hand guards", {HandGuard, RIS}, 8},
      {"sights", {Scope, IronSight}, 8},
      {"muzzles", {Muzzle}, 8},
  };
  for (const auto& [what, types, least] : kinds) {
    int count = 0;
    // Related types count together: three of Grip, four of PistolGrip and one of ForeGrip make the
    // eight required.
    for (const auto type : types) count += perType[type];
    EXPECT_GE(count, least) << what;
  }
}

TEST_F(CatalogueTest, EveryBehaviourHasSeveralPartsAndMeleeHasEveryPiece) {
  std::map<std::string, int> behaviours;
  std::set<WeaponPartSO::PartType> melee;
  for (const WeaponPartSO* entry : Entries()) {
    if (entry->weaponPresetSO) continue;
    Object& part = entry->partTemplate.Instantiate(&Find("PartContainer"));
    // Behaviours are found on the instantiated object, not in the entry's data, so a template that
    // lacks its component is not counted.
    if (part.Get<Bolt>()) ++behaviours["Bolt"];
    if (part.Get<DustCover>()) ++behaviours["DustCover"];
    if (part.Get<FoldingGrip>()) ++behaviours["FoldingGrip"];
    if (entry->weaponType == WeaponPartSO::WeaponType::Melee) melee.insert(entry->partType);
    part.DestroyNow();
  }
  for (const char* kind : {"Bolt", "DustCover", "FoldingGrip"})
    EXPECT_GE(behaviours[kind], 3) << kind;
  using enum WeaponPartSO::PartType;
  // Blades and heads, guards, handles and pommels.
  EXPECT_THAT(melee, testing::IsSupersetOf({Body, Adapter, Grip, ButtPlate}));
}

TEST_F(CatalogueTest, OffersEnoughStylesOnEveryTab) {
  std::map<WeaponMaterialSO::MaterialType, int> perTab;
  for (const WeaponMaterialSO* style : Catalogue::Instance().styles.weaponMaterialSOList) {
    ++perTab[style->materialType];
  }
  EXPECT_GE(Catalogue::Instance().styles.weaponMaterialSOList.size(), 48 + 2);
  // Stops one short, so the last material type is exempt from the minimum of four.
  for (size_t tab = 0; tab + 1 < NamesOf(WeaponMaterialSO::MaterialType{}).size(); ++tab) {
    EXPECT_GE(perTab[static_cast<WeaponMaterialSO::MaterialType>(tab)], 4)
        << NamesOf(WeaponMaterialSO::MaterialType{})[tab];
  }
  EXPECT_TRUE(Catalogue::Instance().defaultStyle);
  EXPECT_TRUE(Catalogue::Instance().xRayMaterial);
}

TEST_F(CatalogueTest, EveryPresetDrawsWhatCoversAPartInFrontOfIt) {
  using enum WeaponPartSO::PartType;
  // Where two such parts overlap, the first is drawn behind the second.
  const std::pair<WeaponPartSO::PartType, WeaponPartSO::PartType> behind[] = {
      {Barrel, HandGuard},   {Barrel, RIS},          {Barrel, Receiver},     {Barrel, UReceiver},
      {Barrel, Body},        {Barrel, Muzzle},       {Mag, Receiver},        {Mag, LReceiver},
      {Mag, Body},           {Stock, Receiver},      {PistolGrip, Receiver}, {Receiver, Bolt},
      {Receiver, DustCover}, {LReceiver, UReceiver}, {LReceiver, Grip},      {Grip, Adapter},
  };
  for (const WeaponPartSO* entry : Entries()) {
    if (!entry->weaponPresetSO) continue;
    const auto& parts = entry->weaponPresetSO->parts;
    const auto bounds = [](const PartData& data) {
      const Vec2 at(data.transformLocalPosition);
      return Rect{data.part->sprite.bounds.min + at, data.part->sprite.bounds.max + at};
    };
    for (size_t i = 0; i < parts.size(); ++i) {
      for (size_t j = i + 1; j < parts.size(); ++j) {
        // Shrinking both rectangles a little keeps parts that merely touch at a joint from
        // counting as overlapping.
        if (!bounds(parts[i]).Grown(-0.05f).Overlaps(bounds(parts[j]).Grown(-0.05f))) continue;
        // Later parts are drawn over earlier ones, so the pair names the front part first and is
        // wrong if the table wants that one behind. A Receiver at 0 and a Barrel at 3 give
        // {Barrel, Receiver}, which is listed and fails; in the opposite order the pair is not
        // listed.
        const std::pair drawn{parts[j].part->partType, parts[i].part->partType};
        EXPECT_EQ(std::ranges::find(behind, drawn), std::end(behind))
            << entry->id << ": " << parts[j].part->id << " is drawn over " << parts[i].part->id;
      }
    }
  }
}

}  // namespace

}  // namespace kastrell
