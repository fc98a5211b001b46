#include "model/grouped_object.h"

#include "engine/core/log.h"
#include "engine/input/box_collider.h"

namespace kastrell {

std::optional<Rect> GroupedObject::ChildColliderBounds(const Object& holder) {
  std::optional<Rect> bounds;
  for (const Object* child : holder.Children()) {
    const auto* collider = child->Get<Collider>();
    // A nested group as young as this one has no box of its own yet.
    const auto own = collider                      ? collider->WorldBounds()
                     : child->Get<GroupedObject>() ? ChildColliderBounds(*child)
                                                   : std::nullopt;
    if (own) bounds = bounds ? bounds->Including(*own) : own;
  }
  return bounds;
}

Task GroupedObject::FitAfterDelay() {
  co_await Seconds(0.1f);
  CalculateColliderBoundsOfGroupedObjects();
  SetChildCollidersEnabled(false);
  if (auto* unit = Get<SelectableUnit>()) groupedUnitsT = unit->GetGroupedUnits();
}

void GroupedObject::CalculateColliderBoundsOfGroupedObjects() const {
  // Measured with the holder unturned and unstretched: a loaded group may be both by now.
  Transform& transform = GetTransform();
  const Placement placement = transform.Local();
  const Placement neutral{};
  Object* parent = Owner().Parent();
  const int index = Owner().SiblingIndex();
  Owner().SetParent(nullptr);
  transform.SetLocal(neutral);
  const auto bounds = ChildColliderBounds(Owner());
  Owner().SetParent(parent);
  Owner().SetSiblingIndex(index);
  transform.SetLocal(placement);

  if (!bounds) return Log::Info("No Collider2D found on any children!");
  auto& box = Owner().GetOrAdd<BoxCollider>();
  box.offset = bounds->Center();
  box.size = bounds->Size();
  box.SetEnabled(!Get<SelectableUnit>() || !Get<SelectableUnit>()->Holder());
}

void GroupedObject::SetChildCollidersEnabled(bool value) const {
  for (const Object* child : Owner().Children()) {
    if (auto* collider = child->Get<Collider>()) collider->SetEnabled(value);
  }
}

}  // namespace kastrell
