#include "model/catalogue/catalogue.h"

#include <algorithm>
#include <set>

#include "engine/gfx/camera.h"
#include "engine/gfx/render_target.h"
#include "engine/input/collider.h"
#include "support/editor_fixture.h"

namespace kastrell {
namespace {

class CatalogueTest : public EditorFixture {
 protected:
  static const auto& Entries() { return Catalogue::Instance().parts.weaponPartSOList; }

  static std::vector<const WeaponPart*> PartsOnCanvas() {
    const auto parts = Find("PartContainer").GetAllInTree<WeaponPart>();
    return {parts.begin(), parts.end()};
  }

  static void ClearCanvas() {
    for (Object* part : std::vector(Find("PartContainer").Children())) part->DestroyNow();
  }

  static Bitmap Photograph() {
    Object& stand = Object::Create("Stand");
    auto& camera = stand.Add<Camera>();
    camera.target = std::make_shared<RenderTarget>(IVec2(128, 64));
    camera.backgroundColor = Color::clear;
    camera.Render();
    Bitmap picture = camera.target->ReadPixels();
    stand.DestroyNow();
    return picture;
  }

  static bool IsBlank(const Bitmap& picture) { return std::ranges::max(picture.rgba) == 0; }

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
    const Vec2 slack = entry->sprite.bounds.Size() - part.Get<Collider>()->WorldBounds().Size();
    EXPECT_LT(glm::length(slack), 0.8f);
    ClearCanvas();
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
    entry->partTemplate.Instantiate(&Find("PartContainer"));
  }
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
    for (auto part = parts.begin(); part != joined; ++part) {
      joined = std::partition(joined, parts.end(),
                              [&](const auto* other) { return Meet(**part, *other); });
    }
    EXPECT_EQ(joined, parts.end()) << entry->id;
    EXPECT_TRUE(Camera::Main()->WorldBounds().Contains(entry->previewSprite.bounds.max))
        << entry->id;
    ClearCanvas();
  }
  EXPECT_EQ(classes.size(), NamesOf(WeaponPartSO::WeaponType{}).size());
}

TEST_F(CatalogueTest, EveryStyleLooksLikeNoOtherAndKeepsThePartsOutline) {
  SelectableUnit& part = Place("carbine_stock");
  std::set<std::vector<std::uint8_t>> looks;
  for (const WeaponMaterialSO* style : Catalogue::Instance().styles.weaponMaterialSOList) {
    part.ChangeMaterial(style->material);
    const Bitmap picture = Photograph();
    EXPECT_TRUE(looks.insert(picture.rgba).second) << style->materialName;
    EXPECT_FALSE(IsBlank(picture)) << style->materialName;
    EXPECT_EQ(picture.At(90, 52).a, 0) << style->materialName;
  }
}

}  // namespace

}  // namespace kastrell
