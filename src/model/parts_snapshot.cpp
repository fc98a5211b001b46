#include "model/parts_snapshot.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/world.h"
#include "model/commands/command_manager.h"
#include "model/grouped_object.h"
#include "model/tags.h"

namespace kastrell {
namespace {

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

int Depth(const Object& object) {
  int depth = 0;
  for (const Object* above = object.Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

/// The groups that hold the units of `entries`, each once.
std::vector<GroupedObject*> GroupsAbove(const std::vector<const PartsSnapshot::Entry*>& entries) {
  std::vector<GroupedObject*> groups;
  std::unordered_set<const GroupedObject*> seen;
  for (const auto* entry : entries) {
    for (const Object* above = entry->object->Parent(); above; above = above->Parent()) {
      auto* group = above->Get<GroupedObject>();
      if (group && seen.insert(group).second) groups.push_back(group);
    }
  }
  return groups;
}

}  // namespace

bool PartsSnapshot::Entry::IsLike(const Entry& other) const {
  return object == other.object && mechanism == other.mechanism && NearlyAlike(world, other.world);
}

PartsSnapshot PartsSnapshot::Of(const UnitList& units) {
  PartsSnapshot snapshot;
  snapshot.takenAfter = CommandManager::Instance().StepsRecorded();
  std::unordered_set<const SelectableUnit*> groups;
  for (const auto& unit : units) {
    // A gesture on a member may move its holders too.
    if (!unit || !groups.insert(&unit->Outermost()).second) continue;
    for (SelectableUnit* inTree : unit->Outermost().Owner().GetAllInTree<SelectableUnit>()) {
      snapshot.entries.push_back(EntryOf(inTree->Owner()));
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
  now.entries.reserve(entries.size());
  for (const Entry& entry : entries) {
    if (entry.IsThere()) now.entries.push_back(EntryOf(*entry.object));
  }
  return now;
}

void PartsSnapshot::Restore() const {
  std::vector<const Entry*> holders;
  std::vector<const Entry*> parts;
  for (const Entry& entry : entries) {
    if (!entry.IsThere()) continue;
    if (!entry.object->Get<GroupedObject>()) {
      parts.push_back(&entry);
    } else if (Tags::IsGroup(entry.object.Get())) {
      holders.push_back(&entry);
    }
  }
  std::ranges::stable_sort(holders, {}, [](const Entry* entry) { return Depth(*entry->object); });
  std::vector<const Entry*> restored = std::move(holders);
  restored.insert(restored.end(), parts.begin(), parts.end());
  for (const Entry* entry : restored) {
    entry->object->transform.SetWorld(entry->world);
    if (entry->mechanism) entry->mechanism->ApplyTo(*entry->object);
  }
  // The handles that undo rebuilds at once measure the groups.
  for (GroupedObject* group : GroupsAbove(restored)) group->CatchUp();
}

PartsSnapshot PartsSnapshot::DifferingFrom(const PartsSnapshot& other) const {
  PartsSnapshot differing;
  // A snapshot retaken lists its units in the same order, so the same unit is mostly the next one.
  size_t next = 0;
  for (const Entry& entry : entries) {
    if (!entry.IsThere()) continue;
    const auto sameUnit = [&](const Entry& e) { return e.object == entry.object; };
    auto found = next < other.entries.size() && sameUnit(other.entries[next])
                     ? other.entries.begin() + static_cast<std::ptrdiff_t>(next)
                     : std::ranges::find_if(other.entries, sameUnit);
    if (found == other.entries.end() || !found->IsLike(entry)) differing.entries.push_back(entry);
    if (found != other.entries.end()) next = static_cast<size_t>(found - other.entries.begin()) + 1;
  }
  return differing;
}

void PartsSnapshot::Include(const PartsSnapshot& earlier) {
  std::unordered_set<Ref<Object>> held;
  for (const Entry& entry : entries) held.insert(entry.object);
  for (const Entry& entry : earlier.entries) {
    if (entry.IsThere() && held.insert(entry.object).second) entries.push_back(entry);
  }
}

PartsSnapshot::Entry PartsSnapshot::EntryOf(Object& object) {
  return {object, object.transform.PlacementUnder(nullptr), PartState::Mechanism::Of(object)};
}

}  // namespace kastrell
