/*
 * Closes the popup on its own object, if there is one, and moves a single marker to whichever
 * entry is being previewed.
 */
#include "panels/picker_frame.h"

#include "engine/ui/popup.h"

namespace kastrell {

void PickerFrame::ClosePopUp() const {
  if (auto* popup = Get<Popup>()) popup->Close();
}

void PickerFrame::MarkChoice(Object& entry, const std::string& name) const {
  if (partPreviewText) partPreviewText->SetText(name);
  if (!choiceMarker) return;
  choiceMarker->SetParent(&entry);
  choiceMarker->SetActive(true);
}

}  // namespace kastrell
