/*
 * Makes one entry for each part, then shows and hides those entries, without rebuilding them, as
 * the search text and the filters change. A search sets a flag on each item, and ShowMatches
 * combines that flag with the filter condition and the pieces of the filter list. Search text and
 * filters are stored apart, so changing one keeps the others in force. The search field, the
 * notice and the surrounding frame are optional.
 */
#include "panels/part_picker/part_selection_pop_up_ui_script.h"

#include <algorithm>
#include <ranges>

#include "engine/core/text.h"
#include "engine/ui/scroll_view.h"
#include "panels/part_picker/part_selection_place_ui_script.h"
#include "panels/part_picker/part_thumbnal_icon_script.h"

namespace kastrell {
namespace {

std::vector<std::string_view> PiecesOf(std::string_view list) {
  std::vector<std::string_view> pieces;
  for (const auto piece : std::views::split(list, ',')) {
    if (!piece.empty()) pieces.emplace_back(piece.begin(), piece.end());
  }
  // Without this, any_of over no pieces would be false and hide every entry.
  if (pieces.empty()) pieces.emplace_back();
  return pieces;
}

}  // namespace

void PartSelectionPopUpUIScript::OnWake() {
  PopulatePartsScrollContentMenu(true);
  if (!SearchText) return;
  SearchText->OnValueChanged.Subscribe(*this,
                                       &PartSelectionPopUpUIScript::UpdateContentFromSearchText);
}

void PartSelectionPopUpUIScript::PopulatePartsScrollContentMenu(bool allParts) {
  auto* frame = Owner().GetInParents<PartSelectionPlaceUIScript>();
  for (const WeaponPartSO* part : allParts ? GetAllWeaponParts() : GetCompatibleWeaponParts()) {
    Object& entry = AddEntry(*part);
    // The size is 1 only after the very first entry, which is previewed at once so that the Place
    // button has a part to work with.
    if (frame && itemThumbnails.size() == 1) frame->Preview(*part, entry);
  }
  // New entries start unflagged, so a text already typed has to be applied to them.
  if (SearchText && !SearchText->Text().empty()) UpdateContentFromSearchText(SearchText->Text());
}

Object& PartSelectionPopUpUIScript::AddEntry(const WeaponPartSO& part) {
  Object& entry = wpnScrollImageTemplate.Instantiate(&*contentPanel);
  entry.name = part.id;
  entry.Get<PartThumbnalIconScript>()->weaponPartSO = &part;
  entry.FindDescendant("PartThumbnailIcon")->Get<Image>()->sprite = part.Picture();
  entry.FindDescendant("PartNameText")->Get<Label>()->SetText(part.partName);
  itemThumbnails.push_back({&part, entry});
  return entry;
}

void PartSelectionPopUpUIScript::UpdateContentFromSearchText(const std::string& searchText) {
  for (ItemThumbnail& item : itemThumbnails) {
    item.isSearchFilteredOut = !ContainsIgnoringCase(item.part->partName, searchText);
  }
  UpdateContentFromFilter();
}

void PartSelectionPopUpUIScript::UpdateContentFromFilter() const {
  // The sub-part filter wins once it has been set, even to a list without pieces. value_or returns
  // a temporary string that lives until this statement ends, so ShowMatches may view it but must
  // not keep it.
  ShowMatches(subPartTypeFilter.value_or(weaponTypeFilter.value_or("")), true);
}

void PartSelectionPopUpUIScript::UpdateContentFromWeaponTypeFilter() const {
  if (weaponTypeFilter) ShowMatches(*weaponTypeFilter, false);
}

void PartSelectionPopUpUIScript::ShowMatches(std::string_view list, bool testsSubPartType) const {
  const auto pieces = PiecesOf(list);
  bool isAnyShown = false;
  for (const auto& [part, entry, isSearchFilteredOut] : itemThumbnails) {
    const auto isNamedBy = [&, part = part](std::string_view piece) {
      return ContainsIgnoringCase(NameOf(part->weaponType), piece) ||
             (testsSubPartType && ContainsIgnoringCase(NameOf(part->subPartType), piece));
    };
    // All three tests must pass, but for the last one a single matching piece is enough: "a,b"
    // passes a part named by either.
    const bool isShown = !isSearchFilteredOut && (!filterCondition || filterCondition(*part)) &&
                         std::ranges::any_of(pieces, isNamedBy);
    entry->SetActive(isShown);
    isAnyShown |= isShown;
  }
  if (noMatchNotice) noMatchNotice->SetActive(!isAnyShown);
  // Back to the top, as the old offset may lie past the end of a shortened list.
  if (auto* view = contentPanel->GetInParents<ScrollView>()) view->SetOffset(0);
}

void PartSelectionPopUpUIScript::FilterSubPartType(std::string list) {
  subPartTypeFilter = std::move(list);
  UpdateContentFromFilter();
}

void PartSelectionPopUpUIScript::FilterWeaponType(std::string list) {
  weaponTypeFilter = std::move(list);
  UpdateContentFromFilter();
}

void PartSelectionPopUpUIScript::FilterButtonClicked(Image* buttonImage) const {
  // Resetting all of them first leaves at most one button marked; null leaves none.
  for (const auto& image : filterButtonsImageList) image->color = filterButtonUnselectedColor;
  if (buttonImage) buttonImage->color = filterButtonSelectedColor;
}

}  // namespace kastrell
