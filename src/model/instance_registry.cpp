#include "model/instance_registry.h"

#include <algorithm>

#include "engine/gfx/line_renderer.h"

namespace kastrell {
namespace {

template <class T>
bool RemoveFirst(std::vector<T>& list, const T& entry) {
  const auto found = std::ranges::find(list, entry);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace

void InstanceRegistry::AddInstanceToList(Object& object) {
  placedInstances.emplace_back(object);
  if (const auto* line = object.Get<LineRenderer>()) {
    lineVectors.push_back({object, line->points, object.name, object.Id()});
  }
}

void InstanceRegistry::RemomveInstanceFromList(Object& object) {
  if (!RemoveFirst(placedInstances, Ref(object))) return;
  std::erase_if(lineVectors, [&](const LineVectors& each) { return each.lineObject == &object; });
}

void InstanceRegistry::RemomveMaterialFromList(const MaterialPtr& material) {
  RemoveFirst(instanceMaterials, material);
}

void InstanceRegistry::RemomveMeshFromList(const std::shared_ptr<Mesh>& mesh) {
  RemoveFirst(instanceMeshes, mesh);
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
