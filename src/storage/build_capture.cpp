#include "storage/build_capture.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/world.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "engine/input/circle_collider.h"
#include "model/bolt.h"
#include "model/catalogue/catalogue.h"
#include "model/dust_cover.h"
#include "model/folding_grip.h"
#include "model/i_drawable.h"
#include "model/instance_registry.h"
#include "model/selectable_unit.h"
#include "model/tags.h"
#include "model/weapon_part.h"

namespace kastrell {
namespace {

using PartIndices = std::unordered_map<const Object*, size_t>;

std::vector<const SelectableUnit*> UnitsBackToFront() {
  std::vector<const SelectableUnit*> units;
  for (const auto& object : InstanceRegistry::Instance().placedInstances) {
    const auto* unit = object ? object->Get<SelectableUnit>() : nullptr;
    const WeaponPart* part = unit ? unit->GetWeaponPartScript() : nullptr;
    if (part && part->weaponPartSO && unit->GetRenderer()) units.push_back(unit);
  }
  std::ranges::sort(units, {}, [](const auto* unit) { return unit->GetRenderer()->Order(); });
  units.erase(std::ranges::unique(units).begin(), units.end());
  return units;
}

BuildRecord::Style StyleOf(const SelectableUnit& unit) {
  const MaterialPtr real = unit.RealMaterial();
  // A style that no load could find must not cost the whole build.
  const bool isKnown = Catalogue::Instance().FindStyle(real->id) != nullptr;
  // A line's colour is in the material it shows, also in x-ray.
  return {isKnown ? real->id : Material::Default()->id,
          unit.Get<SpriteRenderer>() ? real->color : unit.Tint().value_or(real->color)};
}

std::optional<BuildRecord::Mechanism> MechanismOf(const Object& object) {
  if (const auto* bolt = object.Get<Bolt>()) return {{bolt->isOpen}};
  if (const auto* cover = object.Get<DustCover>()) return {{cover->isOpen, cover->defaultRotation}};
  if (const auto* grip = object.Get<FoldingGrip>()) {
    return {{grip->isFolded, grip->defaultRotation}};
  }
  return std::nullopt;
}

void CaptureCollider(const Object& shape, BuildRecord::Part& part) {
  if (const auto* circle = shape.Get<CircleCollider>()) {
    part.circle = {circle->offset, circle->radius};
  } else if (const auto* box = shape.Get<BoxCollider>()) {
    part.box = {box->offset, box->size};
  }
}

void CapturePart(const SelectableUnit& unit, BuildRecord& build) {
  const Object& object = unit.Owner();
  BuildRecord::Part part;
  part.entry = unit.GetWeaponPartScript()->weaponPartSO->id;
  part.name = object.name;
  part.placement = object.transform.Local();
  part.sortingOrder = unit.GetRenderer()->sortingOrder;
  part.mechanism = MechanismOf(object);
  part.material = build.materials.size();
  build.materials.push_back(StyleOf(unit));

  if (const auto* sprite = object.Get<SpriteRenderer>()) {
    part.sprite = {sprite->color, sprite->flipX, sprite->flipY};
  }
  if (const auto* line = object.Get<LineRenderer>()) {
    part.line = {line->startWidth, line->endWidth, line->startColor, line->endColor, line->loop};
    build.lines.push_back({build.parts.size(), line->points, object.name, object.Id()});
  }
  if (const auto* shape = object.Get<MeshRenderer>(); shape && shape->mesh) {
    part.mesh = build.meshes.size();
    build.meshes.push_back(*shape->mesh);
  }
  // A catalogue part's collider comes from its template.
  if (object.Get<IDrawable>()) CaptureCollider(object, part);
  build.parts.push_back(std::move(part));
}

/// The saved children of `parent`. The groups among them are added to `build` on the way.
std::vector<BuildRecord::Member> CaptureMembers(const Object& parent, const PartIndices& indices,
                                                BuildRecord& build) {
  std::vector<BuildRecord::Member> members;
  for (const Object* child : parent.Children()) {
    if (const auto found = indices.find(child); found != indices.end()) {
      members.push_back({false, found->second});
    } else if (Tags::IsGroup(child)) {
      auto inner = CaptureMembers(*child, indices, build);
      if (inner.empty()) continue;
      members.push_back({true, build.groups.size()});
      build.groups.push_back({child->transform.Local(), std::move(inner)});
    }
  }
  return members;
}

}  // namespace

BuildRecord CaptureBuild() {
  BuildRecord build;
  PartIndices indices;
  for (const SelectableUnit* unit : UnitsBackToFront()) {
    indices[&unit->Owner()] = build.parts.size();
    CapturePart(*unit, build);
  }
  if (const Object* container = World::FindWithTag(Tags::partContainer)) {
    CaptureMembers(*container, indices, build);
  }
  return build;
}

}  // namespace kastrell
