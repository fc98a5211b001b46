/*
 * Makes live objects out of a BuildRecord. It first resolves each part and style in the catalogue,
 * then makes the parts in the record's order, numbers and registers them, and last rebuilds the
 * groups. The record's entries point at each other by index, so the list of units has to stay in
 * the order of build.parts until the groups are done.
 */
#include "storage/build_restore.h"

#include <algorithm>
#include <map>

#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "model/catalogue/catalogue.h"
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
  // A copy, so that setting the colour below changes neither the shared default nor the
  // catalogue's material.
  Material material = *Material::Default();
  if (style.id != material.id) {
    const WeaponMaterialSO* entry = Catalogue::Instance().FindStyle(style.id);
    if (!entry) throw BuildReferenceError("Unknown style " + style.id);
    material = *entry->material;
  }
  material.color = style.color;
  return material;
}

// Gives an order above that of each placed renderer and no lower than the count of tagged parts.
// Three parts with the orders 0, 1 and 7 give max(3, 8) = 8.
int FirstFreeOrder() {
  int order = World::CountWithTag(Tags::part);
  for (const auto& object : InstanceRegistry::Instance().placedInstances) {
    if (const auto* renderer = object ? object->Get<Renderer>() : nullptr) {
      order = std::max(order, renderer->sortingOrder + 1);
    }
  }
  return order;
}

/// The points of each part's line. A snapshot names its part by its place in the list, or else
/// by the part's name.
std::vector<std::optional<std::vector<Vec3>>> LinePointsOfParts(const BuildRecord& build) {
  std::vector<std::optional<std::vector<Vec3>>> points(build.parts.size());
  std::map<std::string_view, const BuildRecord::LinePoints*> byName;
  for (const auto& snapshot : build.lines) {
    // A snapshot without an index gets points.size(), which fails the range test and so leads to
    // the name, as does an index past the end.
    if (const size_t index = snapshot.lineObject.value_or(points.size()); index < points.size()) {
      points[index] = snapshot.linePositions;
    } else {
      // Of several snapshots with one name the last wins. The keys view names inside build.lines,
      // which outlives the map.
      byName[snapshot.lineName] = &snapshot;
    }
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const auto found = byName.find(build.parts[i].name);
    // Points given by index take precedence. One named snapshot serves all parts of that name that
    // have none yet.
    if (!points[i] && found != byName.end()) points[i] = found->second->linePositions;
  }
  return points;
}

SelectableUnit& RestorePart(const BuildRecord::Part& part, const BuildRecord& build,
                            std::optional<std::vector<Vec3>> linePoints, Object& container) {
  Object& object = TemplateOf(part).Instantiate(&container);
  object.name = part.name;
  object.transform.SetLocal(part.placement);
  // The record's state holds places in lists; the mesh and the material themselves are put in
  // below, before the state is applied.
  PartState state{{part.state}, std::move(linePoints)};
  if (part.state.mesh) state.mesh = build.meshes[*part.state.mesh];
  if (part.state.material) state.material = MaterialOf(build.materials[*part.state.material]);
  state.ApplyTo(object);
  return *object.Get<SelectableUnit>();
}

void RestoreGroups(const BuildRecord& build, const UnitList& units) {
  UnitList holders;
  for (const auto& group : build.groups) {
    UnitList members;
    for (const auto [isGroup, index] : group.groupedUnits) {
      // An inner group precedes its outer one, so its holder is already in the list. If group 1
      // contains group 0 and part 2, its members are holders[0] and units[2].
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

// Takes the list by value because it sorts it: the caller's list must keep the record's order for
// RestoreGroups.
void Announce(UnitList units, const BuildRecord& build, int firstOrder) {
  for (size_t i = 0; i < units.size(); ++i) {
    units[i]->GetRenderer()->sortingOrder = build.parts[i].sortingOrder;
  }
  // Ties fall to the order of making, which is the file's.
  std::ranges::sort(units, {}, [](const auto& unit) { return unit->GetRenderer()->Order(); });
  // Saved orders keep their sequence but not their numbers: 5, 2 and 9 with a firstOrder of 4
  // become 5, 4 and 6.
  for (const auto& unit : units) {
    unit->GetRenderer()->sortingOrder = firstOrder++;
    PartFunctions::Instance().AddToInstanceRegistry(*unit);
    PartFunctions::Instance().PartPlaced(*unit);
  }
  LayerManager::ResetLayerUIPositions();
}

}  // namespace

void RestoreBuild(const BuildRecord& build) {
  // A trial run whose results are dropped: an unknown part or style throws here, while the canvas
  // is still untouched.
  std::ranges::for_each(build.parts, TemplateOf);
  std::ranges::for_each(build.materials, MaterialOf);
  Object& container = *Ref(World::FindWithTag(Tags::partContainer));

  // Taken before the parts are made, so that they cannot raise it themselves.
  const int firstOrder = FirstFreeOrder();
  auto linePoints = LinePointsOfParts(build);
  UnitList units;
  for (size_t i = 0; i < build.parts.size(); ++i) {
    units.emplace_back(RestorePart(build.parts[i], build, std::move(linePoints[i]), container));
  }
  Announce(units, build, firstOrder);
  RestoreGroups(build, units);
}

}  // namespace kastrell
