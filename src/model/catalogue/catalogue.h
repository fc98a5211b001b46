#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/core/service.h"
#include "model/catalogue/weapon_material_so.h"
#include "model/catalogue/weapon_preset_so.h"

namespace kastrell {

/// Every part, preset and style, read from assets/catalogue/ on first use. Entries keep their
/// address for the whole run. A faulty one is logged with its file and field, and left out.
class Catalogue final : public Service<Catalogue> {
 public:
  WeaponPartListSO parts;
  WeaponMaterialListSO styles;
  const WeaponMaterialSO* defaultStyle = nullptr;
  MaterialPtr xRayMaterial;

  Catalogue();

  /// Null for an unknown id.
  const WeaponPartSO* FindPart(std::string_view id) const;
  const WeaponMaterialSO* FindStyle(std::string_view id) const;

  /// Adds an entry that the picker does not list, such as a drawn shape's. An id that is already
  /// there keeps its first entry.
  const WeaponPartSO& AddUnlisted(WeaponPartSO entry);

  /// The steps that make the pictures of the pickers ready, to be spread over a scene load.
  std::vector<std::function<void()>> Preparations();
  /// Frees the full-size pictures. Each loads again when it is next drawn.
  void UnloadPictures() const;

 private:
  friend class CatalogueReader;

  void PreparePictures(size_t first, size_t stride);

  std::map<std::string, WeaponPartSO, std::less<>> partsById;
  std::map<std::string, WeaponMaterialSO, std::less<>> stylesById;
  std::deque<WeaponPresetSO> presets;
};

}  // namespace kastrell
