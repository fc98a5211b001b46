#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "model/catalogue/weapon_part_so.h"

namespace kastrell {

/// The list of the part picker, narrowed by a search text and a filter.
///
/// A filter is a comma-separated list of pieces. It passes a part when some piece occurs, in any
/// case, in the name of the part's sub-type or weapon type; without pieces it passes all.
class PartSelectionPopUpUIScript final : public Component {
 public:
  using Parts = std::vector<const WeaponPartSO*>;
  using Condition = std::function<bool(const WeaponPartSO&)>;

  const WeaponPartListSO* weaponPartListSO = nullptr;
  Ref<Object> contentPanel;
  /// Has a PartThumbnalIconScript, an Image "PartThumbnailIcon" and a Label "PartNameText".
  Template wpnScrollImageTemplate;
  Ref<InputField> SearchText;
  Ref<Object> noMatchNotice;
  std::vector<Ref<Image>> filterButtonsImageList;
  Color filterButtonUnselectedColor = Color::white;
  Color filterButtonSelectedColor = Color::Rgb(0x87FF7F);
  /// Narrows a filter where names cannot: barrels, magazines and presets have no sub-type.
  Condition filterCondition;

  void PopulatePartsScrollContentMenu(bool allParts);
  Parts GetAllWeaponParts() const { return weaponPartListSO->weaponPartSOList; }
  /// The catalogue does not say which parts go together, so this is empty.
  static Parts GetCompatibleWeaponParts() { return {}; }

  void UpdateContentFromSearchText(const std::string& searchText);
  /// Applies the sub-part filter or, while there is none, the weapon-type filter.
  void UpdateContentFromFilter() const;
  /// Applies the weapon-type filter to weapon types alone.
  void UpdateContentFromWeaponTypeFilter() const;
  void FilterSubPartType(std::string list);
  void FilterWeaponType(std::string list);
  void FilterButtonClicked(Image* buttonImage) const;

 private:
  struct ItemThumbnail {
    const WeaponPartSO* part;
    Ref<Object> partThumbnailObject;
    bool isSearchFilteredOut = false;
  };

  void OnWake() override;

  Object& AddEntry(const WeaponPartSO& part);
  void ShowMatches(std::string_view list, bool testsSubPartType) const;

  std::vector<ItemThumbnail> itemThumbnails;
  std::optional<std::string> subPartTypeFilter;
  std::optional<std::string> weaponTypeFilter;
};

}  // namespace kastrell
