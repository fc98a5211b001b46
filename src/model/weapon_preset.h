#pragma once

#include "engine/core/component.h"
#include "model/catalogue/weapon_preset_so.h"

namespace kastrell {

/// Sets out a preset's parts without making them part of the build.
class WeaponPreset final : public Component {
 public:
  const WeaponPresetSO* weaponPresetSO = nullptr;

  void InstantiatePreset() const;
};

}  // namespace kastrell
