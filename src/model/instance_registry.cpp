#include "model/instance_registry.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "engine/gfx/line_renderer.h"

namespace kastrell {
namespace {

/// Removes the first entry for each of `entries` (which may repeat), keeping the others' order.
template <class T, class Key>
bool RemoveFirsts(std::vector<T>& list, const std::vector<Key>& entries, auto keyOf) {
  std::unordered_map<Key, int> wanted;
  for (const Key& entry : entries) ++wanted[entry];
  const size_t before = list.size();
  std::erase_if(list, [&](const T& each) {
    const auto found = wanted.find(keyOf(each));
    return found != wanted.end() && found->second-- > 0;
  });
  return list.size() != before;
}

}  // namespace

void InstanceRegistry::AddInstanceToList(Object& object) {
  placedInstances.emplace_back(object);
  if (const auto* line = object.Get<LineRenderer>()) {
    lineVectors.push_back({object, line->points, object.name, object.Id()});
  }
}

void InstanceRegistry::RemomveInstancesFromList(const std::vector<Object*>& objects) {
  // By identity, which a reference keeps without a look at its object: the objects given are
  // still there, and a big build's would not all fit in the cache.
  if (!RemoveFirsts(placedInstances, std::vector<Ref<Object>>(objects.begin(), objects.end()),
                    std::identity{}) ||
      lineVectors.empty()) {
    return;
  }
  const std::unordered_set<const Object*> gone(objects.begin(), objects.end());
  std::erase_if(lineVectors,
                [&](const LineVectors& each) { return gone.contains(each.lineObject.Get()); });
}

void InstanceRegistry::RemomveMaterialsFromList(const std::vector<MaterialPtr>& materials) {
  RemoveFirsts(instanceMaterials, materials, std::identity{});
}

void InstanceRegistry::RemomveMeshesFromList(const std::vector<std::shared_ptr<Mesh>>& meshes) {
  RemoveFirsts(instanceMeshes, meshes, std::identity{});
}

void InstanceRegistry::ReplaceMaterial(const MaterialPtr& old, MaterialPtr replacement) {
  const auto found = std::ranges::find(instanceMaterials, old);
  if (found != instanceMaterials.end()) *found = std::move(replacement);
}

void InstanceRegistry::ClearPlacedInstances() {
  placedInstances.clear();
  instanceMaterials.clear();
}

}  // namespace kastrell
