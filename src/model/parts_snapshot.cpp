#include "model/parts_snapshot.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/world.h"
#include "model/commands/command_manager.h"
#include "model/grouped_object.h"
#include "model/tags.h"

namespace kastrell {
namespace {

/// Set at the root and brought back, so that it holds under whatever parent the part has by now.
void PlaceInWorld(Object& part, const Placement& world) {
  Object* parent = part.Parent();
  const int index = part.SiblingIndex();
  part.SetParent(nullptr);
  part.transform.SetLocal(world);
  part.SetParentKeepingLook(parent);
  part.SetSiblingIndex(index);
}

template <int N>
bool Near(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  constexpr float tolerance = 1e-4f;
  return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec<N, float>(tolerance)));
}

/// Taking a part into a turned or stretched group and out again rounds its numbers.
bool NearlyAlike(const Placement& a, const Placement& b) {
  const Vec4 p(a.rotation.x, a.rotation.y, a.rotation.z, a.rotation.w);
  const Vec4 q(b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w);
  return Near(a.position, b.position) && Near(a.scale, b.scale) &&
         Near(Vec2(a.shear), Vec2(b.shear)) && (Near(p, q) || Near(p, -q));
}

}  // namespace

bool PartsSnapshot::Entry::IsLike(const Entry& other) const {
  return part == other.part && mechanism == other.mechanism && NearlyAlike(world, other.world);
}

PartsSnapshot PartsSnapshot::Of(const UnitList& units) {
  PartsSnapshot snapshot;
  snapshot.takenAfter = CommandManager::Instance().StepsRecorded();
  std::unordered_set<const Object*> taken;
  for (const auto& unit : units) {
    if (!unit) continue;
    for (SelectableUnit* inTree : unit->Owner().GetAllInTree<SelectableUnit>()) {
      Object& part = inTree->Owner();
      if (!inTree->isGroupedHolder && !Tags::IsGroup(&part) && taken.insert(&part).second)
        snapshot.entries.push_back(EntryOf(part));
    }
  }
  return snapshot;
}

PartsSnapshot PartsSnapshot::Of(const std::vector<Object*>& parts) {
  UnitList units;
  for (Object* part : parts) {
    if (auto* unit = part ? part->Get<SelectableUnit>() : nullptr) units.emplace_back(unit);
  }
  return Of(units);
}

PartsSnapshot PartsSnapshot::OfAllParts() { return Of(World::FindAllWithTag(Tags::part)); }

PartsSnapshot PartsSnapshot::Retaken() const {
  PartsSnapshot now;
  for (const Entry& entry : entries) {
    if (entry.part) now.entries.push_back(EntryOf(*entry.part));
  }
  return now;
}

void PartsSnapshot::Restore() const {
  for (const Entry& entry : entries) {
    if (!entry.part) continue;
    PlaceInWorld(*entry.part, entry.world);
    if (entry.mechanism) entry.mechanism->ApplyTo(*entry.part);
  }
  // The handles that undo rebuilds at once measure the groups.
  std::vector<GroupedObject*> groups;
  for (const Entry& entry : entries) {
    for (const Object* above = entry.part ? entry.part->Parent() : nullptr; above;
         above = above->Parent()) {
      auto* group = above->Get<GroupedObject>();
      if (group && std::ranges::find(groups, group) == groups.end()) groups.push_back(group);
    }
  }
  for (GroupedObject* group : groups) group->CatchUp();
}

PartsSnapshot PartsSnapshot::DifferingFrom(const PartsSnapshot& other) const {
  PartsSnapshot differing;
  // A snapshot retaken lists its parts in the same order, so the same part is mostly the next one.
  size_t next = 0;
  for (const Entry& entry : entries) {
    const auto samePart = [&](const Entry& e) { return e.part == entry.part; };
    auto found = next < other.entries.size() && samePart(other.entries[next])
                     ? other.entries.begin() + static_cast<std::ptrdiff_t>(next)
                     : std::ranges::find_if(other.entries, samePart);
    if (found == other.entries.end() || !found->IsLike(entry)) differing.entries.push_back(entry);
    if (found != other.entries.end()) next = static_cast<size_t>(found - other.entries.begin()) + 1;
  }
  return differing;
}

void PartsSnapshot::Drop(const Object& part) {
  // A part already gone has nothing left to set either.
  std::erase_if(entries, [&](const Entry& entry) { return !entry.part || entry.part == &part; });
}

void PartsSnapshot::Include(const PartsSnapshot& earlier) {
  for (const Entry& entry : earlier.entries) {
    const auto samePart = [&](const Entry& e) { return e.part == entry.part; };
    if (entry.part && std::ranges::none_of(entries, samePart)) entries.push_back(entry);
  }
}

PartsSnapshot::Entry PartsSnapshot::EntryOf(Object& part) {
  return {part, part.transform.PlacementUnder(nullptr), PartState::Mechanism::Of(part)};
}

}  // namespace kastrell
