/*
 * Holds the choice shared by the list and the Place button: Preview stores the part, shows its
 * picture and marks its entry, and Place hands the stored part on, tells the listeners and closes
 * the picker.
 */
#include "panels/part_picker/part_selection_place_ui_script.h"

#include "engine/core/log.h"
#include "model/part_functions.h"

namespace kastrell {

void PartSelectionPlaceUIScript::OnStart() {
  placePartButton->OnClick.Subscribe(*this, &PartSelectionPlaceUIScript::Place);
  if (!partPreviewImagePanel->sprite) Log::Info("partPreviewImagePanel : ");
}

void PartSelectionPlaceUIScript::Preview(const WeaponPartSO& part, Object& entry) {
  // Only the address is kept, so the part must outlive its use here.
  weaponPartSO = &part;
  partPreviewImagePanel->sprite = part.sprite ? part.sprite : part.previewSprite;
  MarkChoice(entry, part.partName);
}

void PartSelectionPlaceUIScript::Place() const {
  if (!weaponPartSO) return;
  PartFunctions::Instance().PlacePartFromSO(weaponPartSO);
  OnPlaced.Raise(*weaponPartSO);
  ClosePopUp();
}

}  // namespace kastrell
