#include "storage/build_capture.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/world.h"
#include "engine/gfx/sprite_renderer.h"
#include "model/catalogue/catalogue.h"
#include "model/instance_registry.h"
#include "model/part_state.h"
#include "model/selectable_unit.h"
#include "model/tags.h"
#include "model/weapon_part.h"

namespace kastrell {
namespace {

using PartIndices = std::unordered_map<const Object*, size_t>;

/// Gives parts of one style and tint one entry. Readers make each part a material of its own, so
/// a shared entry reads as it always did.
class StyleList {
 public:
  explicit StyleList(BuildRecord& build) : build(build) {}

  size_t IndexOf(BuildRecord::Style style) {
    const Color& color = style.color;
    const auto key = std::tuple(style.id, color.r, color.g, color.b, color.a);
    const auto [found, isNew] = indices.try_emplace(key, build.materials.size());
    if (isNew) build.materials.push_back(std::move(style));
    return found->second;
  }

 private:
  BuildRecord& build;
  std::map<std::tuple<std::string, float, float, float, float>, size_t> indices;
};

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

void CapturePart(const SelectableUnit& unit, BuildRecord& build, StyleList& styles) {
  const Object& object = unit.Owner();
  PartState state = PartState::Of(object);
  BuildRecord::Part part{.entry = unit.GetWeaponPartScript()->weaponPartSO->id,
                         .name = object.name,
                         .placement = object.transform.Local(),
                         .sortingOrder = unit.GetRenderer()->sortingOrder,
                         .state = {state}};
  // The style is saved as it is, not as an x-ray shows it.
  part.state.material = styles.IndexOf(StyleOf(unit));
  if (state.linePoints) {
    build.lines.push_back(
        {build.parts.size(), std::move(*state.linePoints), object.name, object.Id()});
  }
  if (state.mesh) {
    part.state.mesh = build.meshes.size();
    build.meshes.push_back(std::move(*state.mesh));
  }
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
  StyleList styles(build);
  for (const SelectableUnit* unit : UnitsBackToFront()) {
    indices[&unit->Owner()] = build.parts.size();
    CapturePart(*unit, build, styles);
  }
  if (const Object* container = World::FindWithTag(Tags::partContainer)) {
    CaptureMembers(*container, indices, build);
  }
  return build;
}

}  // namespace kastrell
