/*
 * Turns clicks on an entry into calls on the frame above it, ignoring an entry without a part or
 * picture.
 */
#include "panels/part_picker/part_thumbnal_icon_script.h"

#include "panels/part_picker/part_selection_place_ui_script.h"

namespace kastrell {

void PartThumbnalIconScript::OnClick() {
  auto* frame = Owner().GetInParents<PartSelectionPlaceUIScript>();
  if (!frame || !weaponPartSO || !weaponPartSO->Picture()) return;
  frame->Preview(*weaponPartSO, Owner());
  // Place takes the part that Preview has just stored.
  if (doubleClick.Click()) frame->Place();
}

}  // namespace kastrell
