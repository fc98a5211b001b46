#pragma once

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "model/catalogue/weapon_part_so.h"
#include "panels/picker_frame.h"

namespace kastrell {

/// The frame of the part picker: the large preview and the Place button.
class PartSelectionPlaceUIScript final : public PickerFrame {
 public:
  Ref<Image> partPreviewImagePanel;
  Ref<Button> placePartButton;
  /// Raised with the entry once it has been placed.
  Event<const WeaponPartSO&> OnPlaced;

  /// `entry` is the part's element in the list.
  void Preview(const WeaponPartSO& part, Object& entry);
  /// Places the previewed part and closes the picker. Without one it stays open.
  void Place() const;

 private:
  void OnStart() override;

  const WeaponPartSO* weaponPartSO = nullptr;
};

}  // namespace kastrell
