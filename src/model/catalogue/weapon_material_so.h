#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/material.h"

namespace kastrell {

/// One style of the catalogue.
struct WeaponMaterialSO {
  enum class MaterialType : std::uint8_t {
    Camo,
    Color,
    Pattern,
    Decal,
    Wear,
    Animated,
    Misc,
    Default
  };

  MaterialType materialType = MaterialType::Default;
  MaterialPtr material;     ///< Its id is the style's. Shared by all who use it: never change it.
  MaterialPtr GUImaterial;  ///< For thumbnails and previews.
  std::string materialName;
};

/// The catalogue's styles in display order.
struct WeaponMaterialListSO {
  std::vector<const WeaponMaterialSO*> weaponMaterialSOList;

  const std::vector<const WeaponMaterialSO*>& GetAllWeaponMaterialSOList() const {
    return weaponMaterialSOList;
  }
  std::vector<const WeaponMaterialSO*> GetWeaponMaterialSOList(
      WeaponMaterialSO::MaterialType materialType) const;
};

std::span<const std::string_view> NamesOf(WeaponMaterialSO::MaterialType kind);

}  // namespace kastrell
