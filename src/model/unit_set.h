#pragma once

#include <cstdint>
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
    if (Contains(unit)) return;
    places[unit] = units.insert(units.end(), unit);
    ++revision;
  }

  void Remove(const Ref<SelectableUnit>& unit) {
    if (const auto place = places.extract(unit)) {
      units.erase(place.mapped());
      ++revision;
    }
  }

  void Clear() {
    units.clear();
    places.clear();
    ++revision;
  }

  /// Changes whenever a unit comes or goes, so that what was worked out from the set can tell
  /// that it is out of date.
  std::uint64_t Revision() const { return revision; }

  /// A copy, for a loop that changes the set.
  UnitList ToList() const { return {begin(), end()}; }

  size_t size() const { return units.size(); }
  bool empty() const { return units.empty(); }
  std::list<Ref<SelectableUnit>>::const_iterator begin() const { return units.begin(); }
  std::list<Ref<SelectableUnit>>::const_iterator end() const { return units.end(); }

 private:
  std::list<Ref<SelectableUnit>> units;
  std::unordered_map<Ref<SelectableUnit>, std::list<Ref<SelectableUnit>>::iterator> places;
  std::uint64_t revision = 0;
};

}  // namespace kastrell
