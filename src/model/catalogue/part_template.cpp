/*
 * Makes the templates from which catalogue parts and their attach point markers are built.
 * PartTemplate only packs the entry, the recipe and the shared marker into a function; the
 * components are added when that function runs on a new object. The click outline is traced in the
 * first such run and shared by the later ones.
 */
#include "model/catalogue/part_template.h"

#include <array>

#include "engine/gfx/sprite_renderer.h"
#include "engine/input/polygon_collider.h"
#include "engine/store/folders.h"
#include "model/bolt.h"
#include "model/dust_cover.h"
#include "model/folding_grip.h"
#include "model/selectable_unit.h"
#include "model/tags.h"
#include "model/weapon_part.h"

namespace kastrell {
namespace {

constexpr float markerSize = 0.9f;

void AddBehaviour(Object& part, PartRecipe::Behaviour behaviour) {
  using enum PartRecipe::Behaviour;
  // The full names are needed because the enumerators brought in above hide the classes of the
  // same name. None adds nothing.
  if (behaviour == Bolt) part.Add<kastrell::Bolt>();
  if (behaviour == DustCover) part.Add<kastrell::DustCover>();
  if (behaviour == FoldingGrip) part.Add<kastrell::FoldingGrip>();
}

// Each point becomes a child object, so it moves along with the part.
void AddAttachPoints(WeaponPart& part, const PartRecipe& recipe) {
  for (const PartRecipe::Point& point : recipe.attachPoints) {
    Object& place = part.Owner().AddChild("AttachPoint");
    place.transform.SetLocalPosition(Vec3(point.position, 0));
    part.partTypeAttachPointList.push_back({point.accepts, place});
  }
}

}  // namespace

// In the order of the enum, as the catalogue reader turns a name's index into the value.
std::span<const std::string_view> NamesOf(PartRecipe::Behaviour /*kind*/) {
  static constexpr auto names =
      std::to_array<std::string_view>({"None", "Bolt", "DustCover", "FoldingGrip"});
  return names;
}

Template PartTemplate(const WeaponPartSO& entry, PartRecipe recipe,
                      std::shared_ptr<const Template> marker) {
  // Mutable, so that the outline made in one run is still there in the next.
  auto build = [&entry, recipe = std::move(recipe), marker = std::move(marker),
                outline = std::shared_ptr<const Outline>()](Object& object) mutable {
    // The thumbnail is exact enough for a click, and far quicker to trace.
    if (!outline) {
      // Stretched over the bounds of the full sprite, so the outline has the part's real size
      // whatever the thumbnail's resolution.
      outline = std::make_shared<Outline>(
          TraceOutline(entry.previewSprite.texture->GetBitmap(), entry.sprite.bounds));
    }
    object.SetTag(Tags::part);
    object.Add<SpriteRenderer>().sprite = entry.sprite;
    object.Add<PolygonCollider>().SetOutline(outline);
    auto& part = object.Add<WeaponPart>();
    part.weaponPartSO = &entry;
    part.attachPointHighlight = marker;
    AddAttachPoints(part, recipe);
    object.Add<SelectableUnit>();
    AddBehaviour(object, recipe.behaviour);
  };
  return {entry.partName, std::move(build)};
}

Template AttachPointMarkerTemplate() {
  // Loaded once here; the markers built later copy the sprite.
  const Sprite sprite{Texture::FromFile(Folders::Asset("pictures/attach_point.png")),
                      Rect::Around(Vec2(0), Vec2(markerSize))};
  return {"AttachPointHighlight", [sprite](Object& marker) {
            marker.SetActive(false);
            auto& renderer = marker.Add<SpriteRenderer>();
            renderer.sprite = sprite;
            renderer.sortingLayer = SortingLayer::Markers;
          }};
}

}  // namespace kastrell
