/*
 * Fills the catalogue through CatalogueReader when constructed, answers lookups by id, and
 * prepares the pictures of presets that have none. Preparations gives that work as steps for the
 * caller to run in order, each drawing a share of the presets off screen and the last one
 * unloading the part sprites' textures.
 */
#include "model/catalogue/catalogue.h"

#include "engine/gfx/camera.h"
#include "engine/gfx/render_target.h"
#include "engine/gfx/sprite_renderer.h"
#include "model/catalogue/catalogue_reader.h"
#include "model/constants.h"

namespace kastrell {
namespace {

constexpr float presetPictureWidth = 512;

template <class Map>
const typename Map::mapped_type* Find(const Map& entries, std::string_view id) {
  // An id that is not there gives null, not an error.
  const auto found = entries.find(id);
  return found == entries.end() ? nullptr : &found->second;
}

/// Puts the parts' thumbnails together in front of a camera of its own.
std::shared_ptr<Texture> Photograph(const WeaponPresetSO& preset, Vec2 size) {
  Object& stage = Object::Create("Preset Picture");
  stage.layer = Layer::PreviewLayer;
  for (const PartData& data : preset.parts) {
    Object& part = stage.AddChild(data.part->partName);
    part.transform.SetLocal({data.transformLocalPosition, FromEuler(data.rotation), data.scale});
    part.Add<SpriteRenderer>().sprite = data.part->previewSprite;
  }

  auto& camera = stage.Add<Camera>();
  // The longer side gets the full 512 pixels: a size of 3 by 1 becomes 512 by 171, rounded up.
  camera.target = std::make_shared<RenderTarget>(
      IVec2(glm::ceil(size / std::max(size.x, size.y) * presetPictureWidth)));
  // Half the height, as an orthographic size is measured from the centre to the top edge.
  camera.orthographicSize = size.y / 2;
  camera.backgroundColor = Color::clear;
  camera.layerMask = MaskOf(Layer::PreviewLayer);
  camera.Render();
  // Copies the pixels out, so the picture no longer needs the camera or its target once the stage
  // is destroyed.
  auto picture = std::make_shared<Texture>(camera.target->ReadPixels());

  stage.DestroyNow();
  for (const PartData& data : preset.parts) data.part->previewSprite.texture->Unload();
  return picture;
}

}  // namespace

Catalogue::Catalogue() {
  // Must come first, as the styles looked up below are the ones it reads.
  CatalogueReader(*this).Read();
  defaultStyle = FindStyle("default");
  if (const WeaponMaterialSO* xRay = FindStyle("x_ray")) xRayMaterial = xRay->material;
}

const WeaponPartSO* Catalogue::FindPart(std::string_view id) const { return Find(partsById, id); }

const WeaponMaterialSO* Catalogue::FindStyle(std::string_view id) const {
  return Find(stylesById, id);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): moved into the map, through try_emplace
const WeaponPartSO& Catalogue::AddUnlisted(WeaponPartSO entry) {
  // Copied beforehand, because the entry that holds the id is moved in the same call. If the id is
  // already present, the existing entry stays and is returned.
  std::string id = entry.id;
  return partsById.try_emplace(std::move(id), std::move(entry)).first->second;
}

std::vector<std::function<void()>> Catalogue::Preparations() {
  // One step for each caption of the loading screen.
  const size_t count = Constants::BuildSceneLoadingStringList.size();
  std::vector<std::function<void()>> steps;
  // Each step takes every count-th entry: with 3 steps and 8 entries, the first takes 0, 3 and 6,
  // the second 1, 4 and 7, the third 2 and 5. The steps hold `this`, so the catalogue must outlive
  // them.
  for (size_t i = 0; i < count; ++i) steps.emplace_back([=, this] { PreparePictures(i, count); });
  steps.emplace_back([this] { UnloadPictures(); });
  return steps;
}

void Catalogue::UnloadPictures() const {
  for (const WeaponPartSO* entry : parts.weaponPartSOList) {
    if (entry->sprite) entry->sprite.texture->Unload();
  }
}

void Catalogue::PreparePictures(size_t first, size_t stride) {
  for (size_t i = first; i < parts.weaponPartSOList.size(); i += stride) {
    // Looked up again by id to reach the catalogue's own entry, which can be changed.
    WeaponPartSO& entry = partsById.at(parts.weaponPartSOList[i]->id);
    if (!entry.weaponPresetSO || entry.previewSprite) continue;
    // The preview's bounds must already be set: they give the picture its proportions and the
    // camera its view, and only the texture is filled in here.
    entry.previewSprite.texture =
        Photograph(*entry.weaponPresetSO, entry.previewSprite.bounds.Size());
  }
}

}  // namespace kastrell
