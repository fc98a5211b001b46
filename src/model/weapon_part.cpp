/*
 * Answers from the catalogue entry what a part is called and which attach points take it, and
 * finds or makes the marker of a point. The names and kinds come out empty without an entry.
 */
#include "model/weapon_part.h"

#include <algorithm>
#include <array>

namespace kastrell {
namespace {

/// For each sub-type, the part type of the very same name, if there is one.
std::vector<WeaponPart::Kinds> Namesakes() {
  const auto types = NamesOf(WeaponPartSO::PartType{});
  std::vector<WeaponPart::Kinds> namesakes;
  for (const std::string_view subType : NamesOf(WeaponPartSO::SubPartType{})) {
    WeaponPart::Kinds& kinds = namesakes.emplace_back();
    for (size_t type = 0; type < types.size(); ++type) kinds[type] = types[type] == subType;
  }
  return namesakes;
}

}  // namespace

std::string_view WeaponPart::PartTypeString() const {
  return weaponPartSO ? NameOf(weaponPartSO->partType) : "";
}

std::string_view WeaponPart::SubPartTypeString() const {
  return weaponPartSO ? NameOf(weaponPartSO->subPartType) : "";
}

WeaponPart::Kinds WeaponPart::AcceptedAs() const {
  static const std::vector<Kinds> namesakes = Namesakes();
  if (!weaponPartSO) return {};
  // A copy, so that adding the part's own type leaves the shared table alone. For a sub-type
  // without a namesake, that type is the only kind set.
  Kinds kinds = namesakes[static_cast<size_t>(weaponPartSO->subPartType)];
  return kinds.set(static_cast<size_t>(weaponPartSO->partType));
}

Object* WeaponPart::Marker(const PartTypeAttachPoint& point) const {
  if (point.marker) return point.marker.Get();
  Object* place = point.attachPointTransform.Get();
  // Both the shared pointer and the template it points to may be empty. Either way an existing
  // child is not looked for.
  if (!place || !attachPointHighlight || !*attachPointHighlight) return nullptr;
  point.marker = place->FindChild(markerName);
  if (!point.marker) point.marker = attachPointHighlight->Instantiate(place);
  return point.marker.Get();
}

void WeaponPart::OnStart() {
  IsSelected = false;
  IsLocked = false;
}

}  // namespace kastrell
