#pragma once

#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "model/catalogue/weapon_material_so.h"

namespace kastrell {

/// One tab of the style picker: the default entry, then the styles of one type that match the
/// search. It fills itself when it is first shown.
class StylePartPopUpUIScript final : public Component {
 public:
  const WeaponMaterialListSO* weaponMaterialListSO = nullptr;
  Ref<Object> contentPanel;
  /// Has a StyleThumbnailIconScript, an Image "StyleThumbnailIcon" and a Label "PartNameText".
  Template materialScrollImageTemplate;
  Sprite defaultSprite;
  const WeaponMaterialSO* defaultMaterialSO = nullptr;
  Ref<InputField> SearchText;
  WeaponMaterialSO::MaterialType materialType{};

  void PopulateWeaponMaterialScrollContentMenu();
  std::vector<const WeaponMaterialSO*> GetMaterials() const;
  void UpdateContentFromSearchText(const std::string& searchText) const;
  /// Builds the entries anew.
  void UpdateContent();
  static void DestroyAllChildren(const Object& parent);

 private:
  struct ItemThumbnail {
    std::string partName;
    Ref<Object> partThumbnailObject;
  };

  void OnWake() override;

  Object& AddEntry(const WeaponMaterialSO& style) const;
  void AddDefaultEntry() const;

  std::vector<ItemThumbnail> itemThumbnails;
};

}  // namespace kastrell
