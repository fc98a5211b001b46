#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/store/json.h"
#include "model/catalogue/catalogue.h"

namespace kastrell {

/// Fills a Catalogue from the files that assets/catalogue/index.json lists.
class CatalogueReader {
 public:
  explicit CatalogueReader(Catalogue& catalogue) : catalogue(catalogue) {}

  void Read();

 private:
  class Fields;

  void ReadEach(const std::string& file, const Json& content, const char* list,
                void (CatalogueReader::*read)(const Fields&));
  void ReadPart(const Fields& fields);
  void ReadPreset(const Fields& fields);
  void ReadStyle(const Fields& fields);
  WeaponPartSO NewEntry(const Fields& fields) const;
  WeaponPartSO& List(WeaponPartSO entry);

  Catalogue& catalogue;
  std::shared_ptr<const Template> marker;
  std::map<std::string, Rect> viewBoxes;  ///< By drawing, in world units.
  std::map<std::string, Vec2> pivots;     ///< By part id, likewise.
};

}  // namespace kastrell
