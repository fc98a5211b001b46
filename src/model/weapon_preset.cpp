/*
 * Puts a copy of each part in a preset under the object tagged as the part container, at the
 * preset's position and scale.
 */
#include "model/weapon_preset.h"

#include "engine/core/world.h"
#include "model/tags.h"

namespace kastrell {

void WeaponPreset::InstantiatePreset() const {
  if (!weaponPresetSO) return;
  const Ref<Object> container = World::FindWithTag(Tags::partContainer);
  for (const PartData& data : weaponPresetSO->parts) {
    if (!data.part) continue;
    Transform& transform = data.part->partTemplate.Instantiate(&*container).transform;
    transform.SetPosition(data.transformLocalPosition);
    // Replaces whatever rotation the copy came with.
    transform.SetRotation(noRotation);
    transform.SetLocalScale(data.scale);
  }
}

}  // namespace kastrell
