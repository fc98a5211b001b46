#include "model/parts_snapshot.h"

#include <algorithm>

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

}  // namespace

PartsSnapshot PartsSnapshot::Of(const UnitList& units) {
  PartsSnapshot snapshot;
  for (const auto& unit : units) {
    if (!unit) continue;
    for (SelectableUnit* inTree : unit->Owner().GetAllInTree<SelectableUnit>()) {
      if (!inTree->isGroupedHolder && !Tags::IsGroup(&inTree->Owner()))
        snapshot.Add(inTree->Owner());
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

PartsSnapshot PartsSnapshot::Retaken() const {
  PartsSnapshot now;
  for (const Entry& entry : entries) {
    if (entry.part) now.Add(*entry.part);
  }
  return now;
}

void PartsSnapshot::Restore() const {
  for (const Entry& entry : entries) {
    if (!entry.part) continue;
    PlaceInWorld(*entry.part, entry.world);
    if (entry.mechanism) entry.mechanism->ApplyTo(*entry.part);
  }
}

PartsSnapshot PartsSnapshot::DifferingFrom(const PartsSnapshot& other) const {
  PartsSnapshot differing;
  for (const Entry& entry : entries) {
    const auto same = std::ranges::find(other.entries, entry);
    if (same == other.entries.end()) differing.entries.push_back(entry);
  }
  return differing;
}

void PartsSnapshot::Drop(const Object& part) {
  std::erase_if(entries, [&](const Entry& entry) { return entry.part.Get() == &part; });
}

void PartsSnapshot::Add(Object& part) {
  const bool known =
      std::ranges::any_of(entries, [&](const Entry& e) { return e.part.Get() == &part; });
  if (known) return;
  entries.push_back({part, part.transform.PlacementUnder(nullptr), PartState::Mechanism::Of(part)});
}

}  // namespace kastrell
