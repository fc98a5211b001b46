#include "storage/build_restore.h"

#include <algorithm>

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
#include "model/instance_registry.h"
#include "model/layer_manager.h"
#include "model/part_functions.h"
#include "model/selectable_unit.h"
#include "model/tags.h"
#include "storage/build_file.h"

namespace kastrell {
namespace {

const Template& TemplateOf(const BuildRecord::Part& part) {
  const WeaponPartSO* entry = Catalogue::Instance().FindPart(part.entry);
  if (!entry || !entry->partTemplate) throw BuildReferenceError("Unknown part " + part.entry);
  return entry->partTemplate;
}

Material MaterialOf(const BuildRecord::Style& style) {
  Material material = *Material::Default();
  if (style.id != material.id) {
    const WeaponMaterialSO* entry = Catalogue::Instance().FindStyle(style.id);
    if (!entry) throw BuildReferenceError("Unknown style " + style.id);
    material = *entry->material;
  }
  material.color = style.color;
  return material;
}

int FirstFreeOrder() {
  int order = World::CountWithTag(Tags::part);
  for (const auto& object : InstanceRegistry::Instance().placedInstances) {
    if (const auto* renderer = object ? object->Get<Renderer>() : nullptr) {
      order = std::max(order, renderer->sortingOrder + 1);
    }
  }
  return order;
}

void RestoreLook(const BuildRecord::Part& part, const BuildRecord& build, Object& object) {
  if (auto* sprite = object.Get<SpriteRenderer>(); sprite && part.sprite) {
    sprite->color = part.sprite->color;
    sprite->flipX = part.sprite->flipX;
    sprite->flipY = part.sprite->flipY;
  }
  if (auto* line = object.Get<LineRenderer>(); line && part.line) {
    line->startWidth = part.line->startWidth;
    line->endWidth = part.line->endWidth;
    line->startColor = part.line->startColor;
    line->endColor = part.line->endColor;
    line->loop = part.line->loop;
  }
  if (auto* shape = object.Get<MeshRenderer>(); shape && part.mesh) {
    shape->mesh = std::make_shared<Mesh>(build.meshes[*part.mesh]);
  }
  if (part.material) {
    *object.Get<Renderer>()->OwnMaterial() = MaterialOf(build.materials[*part.material]);
  }
}

void RestoreCollider(const BuildRecord::Part& part, const Object& object) {
  if (auto* box = object.Get<BoxCollider>(); box && part.box) {
    box->offset = part.box->offset;
    box->size = part.box->size;
  }
  if (auto* circle = object.Get<CircleCollider>(); circle && part.circle) {
    circle->offset = part.circle->offset;
    circle->radius = part.circle->radius;
  }
}

void RestoreMechanism(const BuildRecord::Mechanism& state, const Object& object) {
  if (auto* bolt = object.Get<Bolt>()) bolt->isOpen = state.isOpen;
  if (auto* cover = object.Get<DustCover>()) {
    cover->isOpen = state.isOpen;
    cover->defaultRotation = state.defaultRotation;
  }
  if (auto* grip = object.Get<FoldingGrip>()) {
    grip->isFolded = state.isOpen;
    grip->defaultRotation = state.defaultRotation;
  }
}

SelectableUnit& RestorePart(const BuildRecord::Part& part, const BuildRecord& build,
                            Object& container) {
  Object& object = TemplateOf(part).Instantiate(&container);
  object.name = part.name;
  object.transform.SetLocal(part.placement);
  RestoreLook(part, build, object);
  RestoreCollider(part, object);
  if (part.mechanism) RestoreMechanism(*part.mechanism, object);
  return *object.Get<SelectableUnit>();
}

void RestoreLinePoints(const BuildRecord& build, const UnitList& units) {
  const auto give = [](const BuildRecord::LinePoints& snapshot, const SelectableUnit& unit) {
    if (auto* line = unit.Get<LineRenderer>()) line->points = snapshot.linePositions;
  };
  std::vector<bool> isReferred(units.size());
  std::map<std::string_view, const BuildRecord::LinePoints*> byName;
  for (const auto& snapshot : build.lines) {
    if (const size_t index = snapshot.lineObject.value_or(units.size()); index < units.size()) {
      give(snapshot, *units[index]);
      isReferred[index] = true;
    } else {
      byName[snapshot.lineName] = &snapshot;
    }
  }
  for (size_t i = 0; i < units.size(); ++i) {
    const auto found = byName.find(build.parts[i].name);
    if (!isReferred[i] && found != byName.end()) give(*found->second, *units[i]);
  }
}

void RestoreGroups(const BuildRecord& build, const UnitList& units) {
  UnitList holders;
  for (const auto& group : build.groups) {
    UnitList members;
    for (const auto [isGroup, index] : group.groupedUnits) {
      members.push_back((isGroup ? holders : units)[index]);
    }
    holders.emplace_back(PartFunctions::Instance().GroupUnits(members));
    // Grouping works the members' placements out anew, which rounds. The saved ones are exact.
    holders.back()->GetTransform().SetLocal(group.placement);
    for (size_t i = 0; i < members.size(); ++i) {
      const auto [isGroup, index] = group.groupedUnits[i];
      members[i]->GetTransform().SetLocal(isGroup ? build.groups[index].placement
                                                  : build.parts[index].placement);
    }
  }
}

void Announce(UnitList units, const BuildRecord& build, int firstOrder) {
  for (size_t i = 0; i < units.size(); ++i) {
    units[i]->GetRenderer()->sortingOrder = build.parts[i].sortingOrder;
  }
  // Ties fall to the order of making, which is the file's.
  std::ranges::sort(units, {}, [](const auto& unit) { return unit->GetRenderer()->Order(); });
  for (const auto& unit : units) {
    unit->GetRenderer()->sortingOrder = firstOrder++;
    PartFunctions::Instance().AddToInstanceRegistry(*unit);
    PartFunctions::Instance().PartPlaced(*unit);
  }
  LayerManager::ResetLayerUIPositions();
}

}  // namespace

void RestoreBuild(const BuildRecord& build) {
  std::ranges::for_each(build.parts, TemplateOf);
  std::ranges::for_each(build.materials, MaterialOf);
  Object& container = *Ref(World::FindWithTag(Tags::partContainer));

  const int firstOrder = FirstFreeOrder();
  UnitList units;
  for (const auto& part : build.parts) units.emplace_back(RestorePart(part, build, container));
  RestoreLinePoints(build, units);
  Announce(units, build, firstOrder);
  RestoreGroups(build, units);
}

}  // namespace kastrell
