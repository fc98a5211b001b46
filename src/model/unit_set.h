#pragma once

#include <list>
#include <unordered_map>

#include "model/selectable_unit.h"

namespace kastrell {

/// Units in the order they were added, each once, with constant-time membership.
class UnitSet {
 public:
  UnitSet() = default;
  UnitSet(const UnitSet&) = delete;
  UnitSet& operator=(const UnitSet&) = delete;

  bool Contains(const Ref<SelectableUnit>& unit) const { return places.contains(unit); }

  void Add(const Ref<SelectableUnit>& unit) {
    if (!Contains(unit)) places[unit] = units.insert(units.end(), unit);
  }

  void Remove(const Ref<SelectableUnit>& unit) {
    if (const auto place = places.extract(unit)) units.erase(place.mapped());
  }

  void Clear() {
    units.clear();
    places.clear();
  }

  /// A copy, for a loop that changes the set.
  UnitList ToList() const { return {begin(), end()}; }

  size_t size() const { return units.size(); }
  bool empty() const { return units.empty(); }
  std::list<Ref<SelectableUnit>>::const_iterator begin() const { return units.begin(); }
  std::list<Ref<SelectableUnit>>::const_iterator end() const { return units.end(); }

 private:
  std::list<Ref<SelectableUnit>> units;
  std::unordered_map<Ref<SelectableUnit>, std::list<Ref<SelectableUnit>>::iterator> places;
};

}  // namespace kastrell
