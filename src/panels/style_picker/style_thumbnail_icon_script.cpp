/*
 * Passes a click to the picker frame above it; the preview comes before the double-click test, so
 * Apply finds this entry's style already chosen.
 */
#include "panels/style_picker/style_thumbnail_icon_script.h"

#include "panels/style_picker/style_part_apply_ui_script.h"

namespace kastrell {

void StyleThumbnailIconScript::OnClick() {
  const auto* frame = Owner().GetInParents<StylePartApplyUIScript>();
  if (!frame || !weaponMaterialSO) return;
  if (isDefaultEntry) {
    frame->PreviewUnchanged(weaponMaterialSO->materialName, Owner());
  } else {
    frame->Preview(*weaponMaterialSO, Owner());
  }
  if (doubleClick.Click()) frame->Apply();
}

}  // namespace kastrell
