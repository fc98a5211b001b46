#pragma once

#include <functional>
#include <map>

#include "engine/core/component.h"
#include "engine/core/service.h"
#include "engine/core/tag_list.h"

namespace kastrell {

/// Owns the scene tree and drives the life cycle of its components.
class World final : public Service<World> {
 public:
  ~World();

  // Look-ups see active objects only. Those by tag are indexed and cheap enough for every frame.
  static Object* FindWithTag(std::string_view tag);
  static std::vector<Object*> FindAllWithTag(std::string_view tag);
  static int CountWithTag(std::string_view tag);
  /// The shallowest object of that name.
  static Object* Find(std::string_view name);

  const ObjectList& Roots() const { return roots; }

  /// Runs `build`. The components it adds wake afterwards, in the order they were added.
  void Build(const std::function<void()>& build);

  // The steps of a frame. Components start and update in the order they woke.
  void StartNewComponents();
  void Update();
  void AfterUpdate();
  void DestroyDoomed();

  /// Destroys everything but what is kept across scenes.
  void EndScene();
  void EndAll();

 private:
  friend class Component;
  friend class Object;

  const TagList& Tagged(std::string_view tag) const;
  void AddToTagIndex(Object& object);
  void RemoveFromTagIndex(const Object& object);

  void DestroyTrees(const std::vector<Object*>& tops);
  void MarkEnding(Object& object, std::vector<Object*>& ending, std::vector<Component*>& parts);
  void Bury(std::unique_ptr<Trackable> remains) { graveyard.push_back(std::move(remains)); }

  int lastId = 0;
  bool isBuilding = false;
  ObjectList roots;
  std::map<std::string, TagList, std::less<>> tagIndex;

  std::vector<Ref<Component>> unwoken;
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> updating;
  std::vector<Ref<Component>> afterUpdating;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Ref<Object>> doomedObjects;
  /// Freed at the end of the frame, so that a handler may destroy the object it is running on.
  std::vector<std::unique_ptr<Trackable>> graveyard;
};

}  // namespace kastrell
