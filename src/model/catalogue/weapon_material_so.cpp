/*
 * Filters the catalogue's styles by type and names the types in the order of their enum, which
 * reading by name relies on.
 */
#include "model/catalogue/weapon_material_so.h"

#include <array>

namespace kastrell {

std::vector<const WeaponMaterialSO*> WeaponMaterialListSO::GetWeaponMaterialSOList(
    WeaponMaterialSO::MaterialType materialType) const {
  // Filtering a copy keeps the display order and leaves the full list whole.
  auto styles = weaponMaterialSOList;
  std::erase_if(styles, [&](const auto* style) { return style->materialType != materialType; });
  return styles;
}

std::span<const std::string_view> NamesOf(WeaponMaterialSO::MaterialType /*kind*/) {
  static constexpr auto names = std::to_array<std::string_view>(
      {"Camo", "Color", "Pattern", "Decal", "Wear", "Animated", "Misc", "Default"});
  return names;
}

}  // namespace kastrell
