/*
 * Records where parts and their groups lie and how their mechanisms stand, so that a change can be
 * compared and put back. A snapshot is taken of whole group trees, retaken later over the same
 * objects, and the two are compared to keep just the entries that differ. Restoring sets groups
 * before parts, because placing a group carries its children along. Entries whose object is gone
 * are passed over in each of these later steps.
 */
#include "model/parts_snapshot.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/core/world.h"
#include "model/commands/command_manager.h"
#include "model/grouped_object.h"
#include "model/tags.h"

namespace kastrell {
namespace {

template <int N>
bool Near(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  // The tolerance holds for each component by itself: 2.00005 counts as 2, while 2.001 does not.
  constexpr float tolerance = 1e-4f;
  return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec<N, float>(tolerance)));
}

/// Taking a part into a turned or stretched group and out again rounds its numbers.
bool NearlyAlike(const Placement& a, const Placement& b) {
  const Vec4 p(a.rotation.x, a.rotation.y, a.rotation.z, a.rotation.w);
  const Vec4 q(b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w);
  // A quaternion and its negative describe the same rotation, so either sign counts as alike.
  return Near(a.position, b.position) && Near(a.scale, b.scale) &&
         Near(Vec2(a.shear), Vec2(b.shear)) && (Near(p, q) || Near(p, -q));
}

int Depth(const Object& object) {
  int depth = 0;
  for (const Object* above = object.Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

/// The groups that hold the units set, each once, inner before outer.
class GroupsAbove {
 public:
  void Take(const Object& object) {
    // Siblings share every group above them, and most parts are the container's.
    if (std::exchange(lastParent, object.Parent()) == object.Parent()) return;
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
      auto* group = above->Get<GroupedObject>();
      // The set lets each group in once, however many of the units set lie below it.
      if (group && seen.insert(group).second) groups.push_back(group);
    }
  }
  const std::vector<GroupedObject*>& Groups() const { return groups; }

 private:
  const Object* lastParent = nullptr;
  std::vector<GroupedObject*> groups;
  std::unordered_set<const GroupedObject*> seen;
};

}  // namespace

bool PartsSnapshot::Entry::IsLike(const Entry& other) const {
  // Placements may differ by rounding, but the mechanism must match exactly.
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
      Object& object = inTree->Owner();
      snapshot.entries.push_back(EntryOf(object, object.Get<GroupedObject>() != nullptr));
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
    // Keeps the order of the entries, which DifferingFrom uses to find its matches quickly, and
    // the holder flag from the first taking.
    if (entry.IsThere()) now.entries.push_back(EntryOf(*entry.object, entry.isHolder));
  }
  return now;
}

void PartsSnapshot::Restore() const {
  std::vector<const Entry*> holders;
  for (const Entry& entry : entries) {
    // A holder ungrouped since then has lost its group tag and is left out.
    if (entry.isHolder && entry.IsThere() && Tags::IsGroup(entry.object.Get())) {
      holders.push_back(&entry);
    }
  }
  // Outer groups go first: setting an outer group after an inner one would shift the inner one
  // away from its restored place.
  std::ranges::stable_sort(holders, {}, [](const Entry* entry) { return Depth(*entry->object); });
  GroupsAbove above;
  const auto set = [&above](Object& object, const Entry& entry) {
    object.transform.SetWorld(entry.world);
    if (entry.mechanism) entry.mechanism->ApplyTo(object);
    above.Take(object);
  };
  for (const Entry* holder : holders) set(*holder->object, *holder);
  // One look at each part, however many: a big build does not fit in the cache twice.
  VisitAhead(
      entries, [](const Entry& entry) { entry.object.Prefetch(); },
      [](const Entry& entry) { prefetchObject(entry.object); },
      [&](const Entry& entry) {
        // Holders were set above. Setting one again now would move parts that are already in
        // place.
        Object* part = entry.isHolder ? nullptr : entry.object.Get();
        if (part && part->IsAlive()) set(*part, entry);
      });
  // The handles that undo rebuilds at once measure the groups.
  for (GroupedObject* group : above.Groups()) group->CatchUp();
}

// The entries returned carry this snapshot's values, for units that the other lacks or holds
// differently. Units found only in the other are not reported.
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
    // A miss leaves `next` where it was. For A, B, C against A, C: A moves it to 1, B is not
    // found, and C then matches at 1 without a search.
    if (found != other.entries.end()) next = static_cast<size_t>(found - other.entries.begin()) + 1;
  }
  return differing;
}

// Where both snapshots hold an object, the entry already here wins; the earlier one only adds
// objects that are missing.
void PartsSnapshot::Include(const PartsSnapshot& earlier) {
  std::unordered_set<Ref<Object>> held;
  for (const Entry& entry : entries) held.insert(entry.object);
  for (const Entry& entry : earlier.entries) {
    if (entry.IsThere() && held.insert(entry.object).second) entries.push_back(entry);
  }
}

PartsSnapshot::Entry PartsSnapshot::EntryOf(Object& object, bool isHolder) {
  // Taken relative to no parent, so the placement is in world terms and stays usable after the
  // part has changed groups.
  return {object, object.transform.PlacementUnder(nullptr), PartState::Mechanism::Of(object),
          isHolder};
}

}  // namespace kastrell
