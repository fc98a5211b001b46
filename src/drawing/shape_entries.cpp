/*
 * Describes the kinds of drawn shape as catalogue entries whose templates build the objects. The
 * kind indexes a table of ids, names and functions that add components. ShapeEntry asks the
 * catalogue for the id first and adds an entry just when none is found, so repeated calls share
 * one. A template later runs BuildShape, which goes back to ShapeEntry for the sprite and the
 * entry that the part refers to.
 */
#include "drawing/shape_entries.h"

#include <array>

#include "drawing/draw_circle_filled.h"
#include "drawing/draw_circle_outline.h"
#include "drawing/draw_line.h"
#include "drawing/draw_rect.h"
#include "drawing/free_draw_filled_rect.h"
#include "drawing/free_draw_mesh.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/store/folders.h"
#include "model/catalogue/catalogue.h"
#include "model/selectable_unit.h"
#include "model/tags.h"
#include "model/weapon_part.h"

namespace kastrell {
namespace {

Sprite UnitPicture(const std::string& name) {
  return {Texture::FromFile(Folders::Asset("pictures/shapes/" + name + ".png")),
          Rect::Around(Vec2(0), Vec2(1))};
}

// A box collider is given a centre of 0 and a size of 1; a circle collider starts with its
// defaults.
template <class Tool, class Look, class Hit>
void Assemble(Object& shape) {
  shape.Add<Look>();
  if constexpr (std::is_same_v<Hit, BoxCollider>) {
    shape.Add<Hit>(Vec2(0), Vec2(1));
  } else {
    shape.Add<Hit>();
  }
  shape.Add<Tool>();
}

struct Recipe {
  const char* id;
  const char* name;
  void (*assemble)(Object&);
};

// Must follow the order of ShapeKind, since RecipeOf uses its value as the index. A row too few
// would still compile and leave a null function at the end.
constexpr std::array<Recipe, shapeKindCount> recipes{{
    {"drawn_free_hand", "Free Draw", Assemble<FreeDrawMesh, MeshRenderer, BoxCollider>},
    {"drawn_line", "Line", Assemble<DrawLine, LineRenderer, BoxCollider>},
    {"drawn_rectangle", "Rectangle", Assemble<DrawRect, LineRenderer, BoxCollider>},
    {"drawn_filled_rectangle", "Rectangle Fill",
     Assemble<FreeDrawFilledRect, SpriteRenderer, BoxCollider>},
    {"drawn_circle", "Circle", Assemble<DrawCircleOutline, LineRenderer, CircleCollider>},
    {"drawn_filled_circle", "Circle Fill",
     Assemble<DrawCircleFilled, SpriteRenderer, CircleCollider>},
}};

const Recipe& RecipeOf(ShapeKind kind) { return recipes.at(static_cast<size_t>(kind)); }

void BuildShape(Object& shape, ShapeKind kind) {
  const WeaponPartSO& entry = ShapeEntry(kind);
  shape.SetTag(Tags::part);
  RecipeOf(kind).assemble(shape);
  if (auto* sprite = shape.Get<SpriteRenderer>()) sprite->sprite = entry.sprite;
  if (auto* line = shape.Get<LineRenderer>()) line->loop = kind == ShapeKind::Rectangle;
  // Stores the entry's address, so the catalogue must keep the entry in place while the part
  // exists.
  shape.Add<WeaponPart>().weaponPartSO = &entry;
  shape.Add<SelectableUnit>();
}

}  // namespace

const WeaponPartSO& ShapeEntry(ShapeKind kind) {
  const Recipe& recipe = RecipeOf(kind);
  if (const WeaponPartSO* known = Catalogue::Instance().FindPart(recipe.id)) return *known;

  // The template captures the kind and not this local entry, which is moved into the catalogue
  // below.
  WeaponPartSO entry{
      .id = recipe.id,
      .partName = recipe.name,
      .partType = WeaponPartSO::PartType::Shape,
      .subPartType = WeaponPartSO::SubPartType::Shape,
      .partTemplate = {recipe.name, [kind](Object& shape) { BuildShape(shape, kind); }},
      .previewSprite = UnitPicture(recipe.id)};
  if (kind == ShapeKind::CircleFill) entry.sprite = UnitPicture("disc");
  // Spans x from 0 to 1 and y from -1 to 0, so the object's origin is the upper left corner and
  // not the centre, as it is for the disc.
  if (kind == ShapeKind::RectangleFill) entry.sprite = {Sprite::Solid().texture, {{0, -1}, {1, 0}}};
  return Catalogue::Instance().AddUnlisted(std::move(entry));
}

void RegisterShapeEntries() {
  for (int i = 0; i < shapeKindCount; ++i) ShapeEntry(static_cast<ShapeKind>(i));
}

}  // namespace kastrell
