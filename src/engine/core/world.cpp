/*
 * Looks up objects, drives components through the steps of a frame and tears trees down. Started
 * components move from `unstarted` into the two update lists, where they stay until their
 * reference is empty or they no longer want the call. Destruction has two stages: DestroyTrees
 * ends, unlinks and buries objects, and DestroyDoomed frees the buried ones once the scheduler has
 * dropped ended tasks. EndScene and EndAll therefore both finish with DestroyDoomed.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/guarded.h"
#include "engine/core/scheduler.h"

namespace kastrell {

World::~World() {
  // What a run leaves standing goes with it; no scene ended it, so no hooks run.
  std::vector<Object*> left(roots.begin(), roots.end());
  // The list grows while it is walked, so its size is read afresh each turn. The whole tree is
  // gathered before the first delete, while the `children` lists can still be read.
  for (size_t i = 0; i < left.size(); ++i)
    left.insert(left.end(), left[i]->children.begin(), left[i]->children.end());
  for (Object* object : left) delete object;
}

Object* World::FindWithTag(std::string_view tag) { return Instance().Tagged(tag).First(); }

std::vector<Object*> World::FindAllWithTag(std::string_view tag) {
  return Instance().Tagged(tag).All();
}

int World::CountWithTag(std::string_view tag) {
  return static_cast<int>(Instance().Tagged(tag).Size());
}

Object* World::Find(std::string_view name) {
  std::vector<const ObjectList*> levels{&Instance().roots};
  // Breadth first: lists of children join the end of `levels`, so a shallower match wins. An
  // inactive object is passed over with all below it.
  for (size_t i = 0; i < levels.size(); ++i) {
    for (Object* object : *levels[i]) {
      if (!object->isActive) continue;
      if (object->name == name) return object;
      levels.push_back(&object->children);
    }
  }
  return nullptr;
}

void World::Build(const std::function<void()>& build) {
  // A nested call just runs its function and leaves the waking to the outermost one.
  if (std::exchange(isBuilding, true)) return build();
  try {
    build();
  } catch (...) {
    isBuilding = false;
    unwoken.clear();
    throw;
  }
  isBuilding = false;
  for (const auto& component : std::exchange(unwoken, {})) {
    if (component) component->Reconcile();
  }
}

void World::StartNewComponents() {
  // OnStart may bring in more components, and the outer loop starts those in the same step.
  while (!unstarted.empty()) {
    for (const auto& component : std::exchange(unstarted, {})) {
      if (!component || !component->isRunning || component->hasStarted) continue;
      component->hasStarted = true;
      updating.push_back(component);
      afterUpdating.push_back(component);
      Guarded([&] { component->OnStart(); });
    }
  }
}

void World::Update() {
  for (const auto& component : updating) {
    if (component && component->isRunning) Guarded([&] { component->Update(); });
  }
  // A component that is merely not running keeps its place and resumes without being added again.
  std::erase_if(updating, [](const auto& each) { return !each || !each->wantsUpdate; });
}

void World::AfterUpdate() {
  for (const auto& component : afterUpdating) {
    if (component && component->isRunning) Guarded([&] { component->AfterUpdate(); });
  }
  std::erase_if(afterUpdating, [](const auto& each) { return !each || !each->wantsAfterUpdate; });
}

void World::DestroyDoomed() {
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (component) component->DestroyNow();
    }
    std::vector<Object*> tops;
    for (const auto& object : std::exchange(doomedObjects, {})) {
      if (object) tops.push_back(object.Get());
    }
    DestroyTrees(tops);
  }
  // A task's locals may refer to its component, so they go first.
  Scheduler::Instance().DropEnded();
  graveyard.clear();
}

void World::EndScene() {
  std::vector<Object*> tops(roots.begin(), roots.end());
  // The flag is read on roots alone; whatever hangs below a root shares its fate.
  std::erase_if(tops, [](const Object* root) { return root->isKeptAcrossScenes; });
  DestroyTrees(tops);
  DestroyDoomed();
}

void World::EndAll() {
  while (!roots.empty()) DestroyTrees({roots.begin(), roots.end()});
  DestroyDoomed();
}

const TagList& World::Tagged(std::string_view tag) const {
  static const TagList none;
  const auto found = tagIndex.find(tag);
  return found == tagIndex.end() ? none : found->second;
}

void World::AddToTagIndex(Object& object) {
  if (!object.tag.empty()) tagIndex[object.tag].Add(object);
}

void World::RemoveFromTagIndex(const Object& object) {
  if (!object.tag.empty()) tagIndex[object.tag].Remove(object);
}

void World::DestroyTrees(const std::vector<Object*>& tops) {
  // Everything stops listening before the first hook runs, and stays reachable until the last has.
  std::vector<Object*> ending;
  std::vector<Component*> parts;
  for (Object* top : tops) MarkEnding(*top, ending, parts);
  for (Component* component : parts) component->End();
  for (Component* component : parts) component->SetLife(Trackable::Life::Gone);

  // A list of siblings loses all its ending members in one pass, however many they are.
  std::unordered_set<const Object*> leaving;
  std::unordered_set<ObjectList*> lists;
  for (Object* object : ending) {
    // Just the top of an ending tree is taken out of a list. When a parent and its child both end,
    // the child's parent is no longer alive, so that parent's own list is left as it is.
    if (!object->parent || object->parent->IsAlive()) {
      leaving.insert(object);
      lists.insert(&object->Siblings());
    }
    object->SetLife(Trackable::Life::Gone);
    Bury(std::unique_ptr<Object>(object));
  }
  for (auto* list : lists) {
    std::erase_if(*list, [&](const Object* each) { return leaving.contains(each); });
  }
}

void World::MarkEnding(Object& object, std::vector<Object*>& ending,
                       std::vector<Component*>& parts) {
  // Tops may overlap: given a parent and its child, the second visit finds the child already
  // marked and returns, so it is buried once.
  if (!object.IsAlive()) return;
  object.SetLife(Trackable::Life::Ending);
  if (std::exchange(object.isActive, false)) RemoveFromTagIndex(object);
  ending.push_back(&object);
  for (const auto& slot : object.components) {
    if (!slot.component->IsAlive()) continue;
    slot.component->SetLife(Trackable::Life::Ending);
    parts.push_back(slot.component.get());
  }
  for (Object* child : object.children) MarkEnding(*child, ending, parts);
}

}  // namespace kastrell
