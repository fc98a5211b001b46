/*
 * Instantiates the template under the nearest canvas above and opens it; a last pop-up that is
 * already closing does not hold back the next.
 */
#include "engine/ui/popup_opener.h"

#include "engine/ui/canvas.h"
#include "engine/ui/popup.h"

namespace kastrell {

void PopupOpener::OpenPopup() {
  const Popup* last = current ? current->Get<Popup>() : nullptr;
  const Canvas* canvas = Owner().GetInParents<Canvas>();
  if (!canvas || (last && !last->IsClosing())) return;
  current = popupTemplate.Instantiate(&canvas->Owner());
  current->SetActive(true);
  current->GetOrAdd<Popup>().Open();
}

}  // namespace kastrell
