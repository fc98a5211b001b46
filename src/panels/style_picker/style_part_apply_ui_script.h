#pragma once

#include <vector>

#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "model/selectable_unit.h"
#include "model/weapon_material.h"
#include "panels/picker_frame.h"

namespace kastrell {

/// The frame of the style picker: a preview of each selected part, and the Apply button.
class StylePartApplyUIScript final : public PickerFrame {
 public:
  Ref<Object> partPreviewImagePanel;  ///< Parent of the preview rows.
  Template previewRowTemplate;
  Template partPreviewIconTemplate;  ///< Has an Image.
  Ref<Button> applyStyleButton;

  /// Takes the units out of x-ray and shows those that have a sprite, two to a row.
  void CreatePreviewImage(UnitList units);
  /// Shows `style` on every preview. `entry` is its element in the list.
  void Preview(const WeaponMaterialSO& style, Object& entry) const;
  /// Shows the parts as they are, which is also how applying will leave them.
  void PreviewUnchanged(const std::string& name, Object& entry) const;
  /// Gives the units what is previewed and closes the picker.
  void Apply() const;

 private:
  void OnStart() override;

  Object& AddPreview(Object& parent);

  UnitList selectedUnits;
  std::vector<Ref<WeaponMaterial>> previews;
};

}  // namespace kastrell
