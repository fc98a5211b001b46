/*
 * Filters the catalogue's entries by part type and gives the names of the three enums that
 * describe an entry. The names serve both ways: NameOf uses a value as an index, and the catalogue
 * reader turns an index back into a value, so each table must follow its enum's order.
 */
#include "model/catalogue/weapon_part_so.h"

#include <array>

namespace kastrell {

std::vector<const WeaponPartSO*> WeaponPartListSO::GetWeaponPartSOList(
    WeaponPartSO::PartType partType) const {
  // A copy is thinned out, so the display order holds and the full list is untouched. Presets keep
  // the default type and so come under Misc.
  auto entries = weaponPartSOList;
  std::erase_if(entries, [&](const WeaponPartSO* entry) { return entry->partType != partType; });
  return entries;
}

// clang-format off
std::span<const std::string_view> NamesOf(WeaponPartSO::PartType /*kind*/) {
  static constexpr auto names = std::to_array<std::string_view>({
      "Barrel", "Body", "Grip", "PistolGrip", "ForeGrip", "Mag", "Muzzle", "Rail", "HandGuard",
      "Scope", "Stock", "Underbarrel", "Bolt", "DustCover", "Internals", "GasTube", "GasBlock",
      "Receiver", "UReceiver", "LReceiver", "Shape", "Electronic", "Misc", "BufferTube",
      "IronSight", "DeltaRing", "RIS", "ButtPlate", "Chamberlid", "MagAdaper", "CheekRest",
      "ChargingHandle", "CarryingHandle", "Bipod", "Adapter", "Trigger"});
  // This catches a missing name but not two swapped ones, which would give parts the wrong type.
  static_assert(names.size() == WeaponPartSO::partTypeCount);
  return names;
}

std::span<const std::string_view> NamesOf(WeaponPartSO::SubPartType /*kind*/) {
  static constexpr auto names = std::to_array<std::string_view>({
      "None", "IronSight", "Optic", "Magnifier", "Scope", "Bipod", "Bolt", "DustCover",
      "PistolGrip", "Foregrip", "MagPlate", "GasBlock", "GasTube", "RIS", "RailCover", "RailMount",
      "HandGuard", "Compensator", "FlashHider", "Silencer", "Collapsable", "BufferTube",
      "CheekRest", "ButtPlate", "Monopod", "Fixed", "Folding", "Adjustable", "CReceiver",
      "UReceiver", "LReceiver", "Shape", "Ammo", "DeltaRing", "Chamberlid", "MagAdaper",
      "ChargingHandle", "CarryingHandle", "Adapter", "Trigger"});
  // Trigger must stay the last value for this count to hold.
  static_assert(names.size() == static_cast<size_t>(WeaponPartSO::SubPartType::Trigger) + 1);
  return names;
}

std::span<const std::string_view> NamesOf(WeaponPartSO::WeaponType /*kind*/) {
  // A new weapon type needs its name at the same position here.
  static constexpr auto names = std::to_array<std::string_view>({
      "AssaultRifle", "SMG", "LMG", "DMR", "Sniper", "Shotgun", "Pistol", "Melee"});
  return names;
}
// clang-format on

}  // namespace kastrell
