#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"

namespace kastrell {

/// Lists what a build consists of. Adding never checks for duplicates; removing takes the first.
class InstanceRegistry final : public Service<InstanceRegistry> {
 public:
  /// The points of a drawn line when it was registered.
  struct LineVectors {
    Ref<Object> lineObject;
    std::vector<Vec3> linePositions;
    std::string lineName;
    int lineInstanceID = 0;
  };

  std::vector<Ref<Object>> placedInstances;
  std::vector<MaterialPtr> instanceMaterials;
  std::vector<std::shared_ptr<Mesh>> instanceMeshes;
  std::vector<LineVectors> lineVectors;

  void AddInstanceToList(Object& object);
  void AddMaterialToList(MaterialPtr material) { instanceMaterials.push_back(std::move(material)); }
  void AddMeshToList(std::shared_ptr<Mesh> mesh) { instanceMeshes.push_back(std::move(mesh)); }
  // Each takes the first entry for every one given, in one pass over the list however many.
  void RemomveInstancesFromList(const std::vector<Object*>& objects);
  void RemomveMaterialsFromList(const std::vector<MaterialPtr>& materials);
  void RemomveMeshesFromList(const std::vector<std::shared_ptr<Mesh>>& meshes);
  /// Keeps the list true when a registered object is given another material.
  void ReplaceMaterial(const MaterialPtr& old, MaterialPtr replacement);

  /// Leaves the meshes and the line snapshots.
  void ClearPlacedInstances();
};

}  // namespace kastrell
