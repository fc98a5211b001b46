/*
 * Fills one tab with style entries and filters them by the search text. Styles from the list are
 * remembered in itemThumbnails under their names, and the search switches those entries on and off
 * without rebuilding them. The default entry is not remembered there, so no search hides it.
 * Filling ends by applying the current search text, which keeps a rebuilt tab in step with the
 * field.
 */
#include "panels/style_picker/style_part_pop_up_ui_script.h"

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "panels/style_picker/style_thumbnail_icon_script.h"

namespace kastrell {
namespace {

Image& IconOf(const Object& entry) {
  return *entry.FindDescendant("StyleThumbnailIcon")->Get<Image>();
}

}  // namespace

void StylePartPopUpUIScript::OnWake() {
  PopulateWeaponMaterialScrollContentMenu();
  if (!SearchText) return;
  // A hidden tab keeps listening, so it is right whenever it is shown again.
  SearchText->OnValueChanged.Subscribe(*this, &StylePartPopUpUIScript::UpdateContentFromSearchText);
}

void StylePartPopUpUIScript::PopulateWeaponMaterialScrollContentMenu() {
  if (defaultMaterialSO) AddDefaultEntry();
  for (const WeaponMaterialSO* style : GetMaterials()) {
    itemThumbnails.push_back({style->materialName, AddEntry(*style)});
  }
  if (SearchText) UpdateContentFromSearchText(SearchText->Text());
}

Object& StylePartPopUpUIScript::AddEntry(const WeaponMaterialSO& style) const {
  Object& entry = materialScrollImageTemplate.Instantiate(&*contentPanel);
  entry.name = style.material->id;
  // The entry keeps a pointer to the style and reads it on each click, so the style must outlive
  // the entry.
  entry.Get<StyleThumbnailIconScript>()->weaponMaterialSO = &style;
  entry.FindDescendant("PartNameText")->Get<Label>()->SetText(style.materialName);
  IconOf(entry).material = style.GUImaterial;
  return entry;
}

void StylePartPopUpUIScript::AddDefaultEntry() const {
  Object& entry = AddEntry(*defaultMaterialSO);
  entry.Get<StyleThumbnailIconScript>()->isDefaultEntry = true;
  Image& icon = IconOf(entry);
  // The icon is found by its name, so it can be renamed only after IconOf; a later IconOf on this
  // entry would not find it.
  icon.Owner().name = "DefaultMaterial";
  icon.sprite = defaultSprite;
  icon.color = {0.5f, 0.5f, 0.5f, 1};
}

std::vector<const WeaponMaterialSO*> StylePartPopUpUIScript::GetMaterials() const {
  // Without a list the tab still works and shows at most the default entry.
  if (!weaponMaterialListSO) return {};
  return weaponMaterialListSO->GetWeaponMaterialSOList(materialType);
}

void StylePartPopUpUIScript::UpdateContentFromSearchText(const std::string& searchText) const {
  for (const auto& [name, entry] : itemThumbnails) {
    entry->SetActive(ContainsIgnoringCase(name, searchText));
  }
}

void StylePartPopUpUIScript::UpdateContent() {
  DestroyAllChildren(*contentPanel);
  // The old entries are being destroyed and filling only appends, so without this the search would
  // still go through them.
  itemThumbnails.clear();
  PopulateWeaponMaterialScrollContentMenu();
}

void StylePartPopUpUIScript::DestroyAllChildren(const Object& parent) {
  for (Object* child : parent.Children()) child->Destroy();
}

}  // namespace kastrell
