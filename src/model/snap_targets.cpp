#include "model/snap_targets.h"

#include "model/selection_manager.h"

namespace kastrell {

SnapTargets::SnapTargets(float snapDistance) : snapDistance(snapDistance), index(snapDistance) {
  for (const auto& unit : SelectionManager::Instance().AvailableUnits) {
    const WeaponPart* part = unit ? unit->GetWeaponPartScript() : nullptr;
    if (!part) continue;
    firstTargetOf[part] = static_cast<int>(targets.size());
    const WeaponPart::Kinds kinds = part->AcceptedAs();
    for (const AttachPoint& point : part->partTypeAttachPointList) {
      index.File(static_cast<int>(targets.size()), point.Position());
      targets.push_back({part, &point, kinds});
    }
  }
}

const SnapTargets::AttachPoint* SnapTargets::NearestInRange(const WeaponPart& part,
                                                            const AttachPoint& point) const {
  const Vec3 position = point.Position();
  const WeaponPart::Kinds accepted = part.AcceptedAs();
  float best = snapDistance;
  int found = -1;
  index.ForEachNear(position, [&](int each) {
    const Target& target = targets[static_cast<size_t>(each)];
    if (target.part == &part || !target.kinds[static_cast<size_t>(point.partType)] ||
        !accepted[static_cast<size_t>(target.point->partType)]) {
      return;
    }
    const float distance = glm::distance(position, target.point->Position());
    if (distance < best || (distance == best && found >= 0 && each < found)) {
      best = distance;
      found = each;
    }
  });
  return found < 0 ? nullptr : targets[static_cast<size_t>(found)].point;
}

void SnapTargets::Refile(const Object& moved) {
  for (const WeaponPart* part : moved.GetAllInTree<WeaponPart>()) {
    const auto first = firstTargetOf.find(part);
    if (first == firstTargetOf.end()) continue;
    for (int i = first->second; i < std::ssize(targets) && targets[i].part == part; ++i) {
      index.File(i, targets[i].point->Position());
    }
  }
}

}  // namespace kastrell
