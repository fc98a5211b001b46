#include "model/commands/change_placements.h"

namespace kastrell {

void ChangePlacements::Place(const Ref<Object>& object, const Placement& world) {
  if (!object) return;
  // Set at the root and brought back, so that it holds under whatever parent it has by now.
  Object* parent = object->Parent();
  const int index = object->SiblingIndex();
  object->SetParent(nullptr);
  object->transform.SetLocal(world);
  object->SetParentKeepingLook(parent);
  object->SetSiblingIndex(index);
}

}  // namespace kastrell
