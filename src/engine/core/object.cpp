/*
 * Keeps the scene tree consistent while objects are created, moved, switched on or off and given
 * components. Each object sits in one sibling list, its parent's children or the world's roots,
 * and Siblings() picks that list from the current parent. Whether an object is active is stored,
 * not computed on demand, so a change of switch or parent goes through RefreshActivity, which also
 * updates the world's tag index and reconciles the components.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/errors.h"
#include "engine/core/shape_changes.h"
#include "engine/core/world.h"

namespace kastrell {

Layer LayerByName(std::string_view name) {
  if (name == "Default") return Layer::Default;
  if (name == "UI") return Layer::UI;
  if (name == "PreviewLayer") return Layer::PreviewLayer;
  throw std::invalid_argument("There is no layer named " + std::string(name));
}

Object::Object(std::string name, int id) : name(std::move(name)), id(id) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
  if (parent && !parent->IsAlive())
    throw DestroyedObjectError(parent->name + " has been destroyed");
  World& world = World::Instance();
  const int id = ++world.lastId;
  // The tree owns it: the world frees it once it leaves its parent's children or the roots.
  Object& object = *new Object(std::move(name), id);
  object.parent = parent;
  object.Siblings().push_back(&object);
  // The parent's activity can simply be copied: a new object has no components to reconcile and no
  // children to pass it on to.
  if (parent) {
    object.layer = parent->layer;
    object.isActive = parent->isActive;
  }
  return object;
}

void Object::SetTag(std::string_view value) {
  World& world = World::Instance();
  // The index holds active objects only, so the object must leave it while it still carries the
  // old tag.
  if (isActive) world.RemoveFromTagIndex(*this);
  tag = value;
  if (isActive) world.AddToTagIndex(*this);
}

void Object::SetActive(bool value) {
  if (std::exchange(isActiveSelf, value) != value) RefreshActivity();
}

Object* Object::FindChild(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &Object::name);
  return found == children.end() ? nullptr : *found;
}

Object* Object::FindDescendant(std::string_view descendantName) const {
  for (Object* child : children) {
    if (child->name == descendantName) return child;
    if (Object* found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void Object::SetParent(Object* newParent) {
  if (!IsAlive()) return;
  // IsInside is true for the object itself as well, so this refuses both self-parenting and
  // cycles.
  if (newParent && (!newParent->IsAlive() || newParent->IsInside(*this))) {
    throw std::invalid_argument(newParent->name + " cannot become the parent of " + name);
  }
  // Siblings() follows `parent`, so the object leaves the old list before the parent changes and
  // joins the new one after.
  std::erase(Siblings(), this);
  parent = newParent;
  Siblings().push_back(this);
  ShapeChanges::Note();
  transform.MarkStale();
  RefreshActivity();
}

void Object::SetParentKeepingLook(Object* newParent) {
  // Must be worked out before the move, while the transform still depends on the old parent.
  const Placement placement = transform.PlacementUnder(newParent);
  SetParent(newParent);
  transform.SetLocal(placement);
}

int Object::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!IsAlive()) return;
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The index is clamped after the removal, so it is the final position: in A, B, C, moving A to 5
  // clamps to 2 and gives B, C, A.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::Destroy() { World::Instance().doomedObjects.emplace_back(this); }

void Object::DestroyNow() { World::Instance().DestroyTrees({this}); }

void Object::Attach(std::unique_ptr<Component> component, const void* type) {
  if (!IsAlive()) throw DestroyedObjectError(name + " has been destroyed");
  Component& added = *component;
  added.owner = this;
  // Owner and slot are in place before Reconcile, so that a component waking there can already be
  // found through its object.
  components.push_back({std::move(component), type});
  added.Reconcile();
}

std::unique_ptr<Component> Object::Release(const Component& component) {
  // The component must belong to this object. The others keep their order, on which Get's "first"
  // depends.
  const auto slot = std::ranges::find_if(
      components, [&](const Slot& each) { return each.component.get() == &component; });
  auto released = std::move(slot->component);
  components.erase(slot);
  return released;
}

ObjectList& Object::Siblings() const { return parent ? parent->children : World::Instance().roots; }

void Object::RefreshActivity() {
  // The whole tree is switched first, so that no hook sees it half done.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->Reconcile();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
  const bool shouldBeActive = IsAlive() && isActiveSelf && (!parent || parent->isActive);
  // No change here means none below, since descendants depend on this flag. Switching on a child
  // of an inactive parent therefore ends at once.
  if (std::exchange(isActive, shouldBeActive) == shouldBeActive) return;
  World& world = World::Instance();
  isActive ? world.AddToTagIndex(*this) : world.RemoveFromTagIndex(*this);
  for (const Slot& slot : components) affected.push_back(slot.component.get());
  for (Object* child : children) child->SpreadActivity(affected);
}

}  // namespace kastrell
