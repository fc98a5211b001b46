/*
 * Rounds y to the nearest slot: 130 at an interval of 50 becomes slot 3, y 150. The first slot
 * found raises no event.
 */
#include "engine/ui/slot_snapper.h"

#include "engine/ui/ui_layout.h"

namespace kastrell {

void SlotSnapper::Snap() {
  if (verticalInterval <= 0) return;
  UiRect& rect = RectOf(*this);
  const float nearest = std::round(rect.position.y / verticalInterval);
  const Object* parent = Owner().Parent();
  if (!parent || !parent->Get<UiLayout>()) rect.position.y = nearest * verticalInterval;
  if (std::exchange(slot, nearest).value_or(nearest) != nearest) OnSlotChanged.Raise();
}

}  // namespace kastrell
