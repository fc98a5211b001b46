/*
 * Measures the members of a group, fits one box around them and switches their own colliders off.
 * Fit then stores the layout it measured, and CatchUp fits again when the present layout differs
 * from it. The holder's own placement is not part of the layout, so moving the whole group costs
 * no new fit.
 */
#include "model/grouped_object.h"

#include "engine/core/log.h"
#include "engine/input/box_collider.h"

namespace kastrell {

std::optional<Rect> GroupedObject::ChildColliderBounds(const Object& holder) {
  std::optional<Rect> bounds;
  for (const Object* child : holder.Children()) {
    // A nested group is measured by its parts, as its own box may not have caught up with them.
    const auto* collider = child->Get<Collider>();
    const auto own = child->Get<GroupedObject>() ? ChildColliderBounds(*child)
                     : collider                  ? std::optional(collider->WorldBounds())
                                                 : std::nullopt;
    // Stays empty until a first box is found, so a holder without colliders gives nullopt rather
    // than a box at the origin.
    if (own) bounds = bounds ? bounds->Including(*own) : own;
  }
  return bounds;
}

void GroupedObject::CatchUp() {
  if (MembersLayout() != fittedLayout) Fit();
}

void GroupedObject::Fit() {
  CalculateColliderBoundsOfGroupedObjects();
  SetChildCollidersEnabled(false);
  if (auto* unit = Get<SelectableUnit>()) groupedUnitsT = unit->GetGroupedUnits();
  fittedLayout = MembersLayout();
}

void GroupedObject::CalculateColliderBoundsOfGroupedObjects() const {
  // Measured with the holder unturned and unstretched: a loaded group may be both by now.
  Transform& transform = GetTransform();
  const Placement placement = transform.Local();
  const Placement neutral{};
  Object* parent = Owner().Parent();
  const int index = Owner().SiblingIndex();
  // With no parent and a neutral placement, world units equal the holder's own, in which the box's
  // offset and size are set. Parent, sibling index and placement have to be put back before any
  // return.
  Owner().SetParent(nullptr);
  transform.SetLocal(neutral);
  const auto bounds = ChildColliderBounds(Owner());
  Owner().SetParent(parent);
  Owner().SetSiblingIndex(index);
  transform.SetLocal(placement);

  if (!bounds) return Log::Info("No Collider2D found on any children!");
  auto& box = Owner().GetOrAdd<BoxCollider>();
  box.SetOffset(bounds->Center());
  box.SetSize(bounds->Size());
  // A group inside another keeps its box off, leaving the hits to the outer one.
  box.SetEnabled(!Get<SelectableUnit>() || !Get<SelectableUnit>()->Holder());
}

GroupedObject::Layout GroupedObject::MembersLayout() const {
  Layout layout;
  std::vector<const Object*> open{&Owner()};
  while (!open.empty()) {
    const Object* object = open.back();
    open.pop_back();
    for (const Object* child : object->Children()) {
      layout.emplace_back(child, child->transform.Local());
      open.push_back(child);
    }
  }
  return layout;
}

void GroupedObject::SetChildCollidersEnabled(bool value) const {
  for (const Object* child : Owner().Children()) {
    if (auto* collider = child->Get<Collider>()) collider->SetEnabled(value);
  }
}

}  // namespace kastrell
