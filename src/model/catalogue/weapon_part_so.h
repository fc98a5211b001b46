#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/template.h"
#include "engine/gfx/sprite.h"

namespace kastrell {

struct WeaponPresetSO;

/// One entry of the catalogue: a part, or a preset of several.
struct WeaponPartSO {
  // clang-format off
  enum class PartType : std::uint8_t {
    Barrel, Body, Grip, PistolGrip, ForeGrip, Mag, Muzzle, Rail, HandGuard, Scope, Stock,
    Underbarrel, Bolt, DustCover, Internals, GasTube, GasBlock, Receiver, UReceiver, LReceiver,
    Shape, Electronic, Misc, BufferTube, IronSight, DeltaRing, RIS, ButtPlate, Chamberlid,
    MagAdaper, CheekRest, ChargingHandle, CarryingHandle, Bipod, Adapter, Trigger,
  };
  enum class SubPartType : std::uint8_t {
    None, IronSight, Optic, Magnifier, Scope, Bipod, Bolt, DustCover, PistolGrip, Foregrip,
    MagPlate, GasBlock, GasTube, RIS, RailCover, RailMount, HandGuard, Compensator, FlashHider,
    Silencer, Collapsable, BufferTube, CheekRest, ButtPlate, Monopod, Fixed, Folding, Adjustable,
    CReceiver, UReceiver, LReceiver, Shape, Ammo, DeltaRing, Chamberlid, MagAdaper, ChargingHandle,
    CarryingHandle, Adapter, Trigger,
  };
  enum class WeaponType : std::uint8_t { AssaultRifle, SMG, LMG, DMR, Sniper, Shotgun, Pistol, Melee };
  // clang-format on

  static constexpr size_t partTypeCount = static_cast<size_t>(PartType::Trigger) + 1;

  std::string id;  ///< Stable: build files name the entry by it.
  std::string partName;
  PartType partType = PartType::Misc;
  SubPartType subPartType = SubPartType::None;
  WeaponType weaponType = WeaponType::AssaultRifle;
  Template partTemplate;
  Sprite previewSprite;  ///< A thumbnail.
  Sprite sprite;         ///< The template's full-size picture, where it has one.
  const WeaponPresetSO* weaponPresetSO = nullptr;  ///< When set, this is placed instead.

  /// What lists show for this entry.
  const Sprite& Picture() const { return previewSprite ? previewSprite : sprite; }
};

/// The catalogue's parts in display order.
struct WeaponPartListSO {
  std::vector<const WeaponPartSO*> weaponPartSOList;

  const std::vector<const WeaponPartSO*>& GetAllWeaponPartSOList() const {
    return weaponPartSOList;
  }
  std::vector<const WeaponPartSO*> GetWeaponPartSOList(WeaponPartSO::PartType partType) const;
};

// The declared names of a kind's values, in order.
std::span<const std::string_view> NamesOf(WeaponPartSO::PartType kind);
std::span<const std::string_view> NamesOf(WeaponPartSO::SubPartType kind);
std::span<const std::string_view> NamesOf(WeaponPartSO::WeaponType kind);

template <class Kind>
std::string_view NameOf(Kind value) {
  return NamesOf(value)[static_cast<size_t>(value)];
}

}  // namespace kastrell
