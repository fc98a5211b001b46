#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "model/selectable_unit.h"

namespace kastrell {

/// Units in the order they were added, each once, with constant-time membership. The units lie in
/// one array and their places in an open-addressed table beside it, so that a pass over a big
/// selection reads memory in order and adding or removing a unit allocates nothing. A removed
/// unit leaves a hole, closed up once holes are more than units; holes at either end cost
/// nothing, so that emptying the set in order does no closing up.
class UnitSet {
 public:
  /// Passes over the holes.
  class Iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = Ref<SelectableUnit>;
    using difference_type = std::ptrdiff_t;
    using pointer = const Ref<SelectableUnit>*;
    using reference = const Ref<SelectableUnit>&;

    Iterator() = default;
    Iterator(const std::vector<Ref<SelectableUnit>>& units, size_t at) : units(&units), at(at) {
      SkipHoles();
    }

    reference operator*() const { return (*units)[at]; }
    pointer operator->() const { return &(*units)[at]; }
    Iterator& operator++() {
      ++at;
      SkipHoles();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    Iterator& operator--() {
      do --at;
      while (IsHole((*units)[at]));
      return *this;
    }
    Iterator operator--(int) {
      Iterator before = *this;
      --*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return at == other.at; }

   private:
    void SkipHoles() {
      while (at < units->size() && IsHole((*units)[at])) ++at;
    }

    const std::vector<Ref<SelectableUnit>>* units = nullptr;
    size_t at = 0;
  };

  UnitSet() = default;
  UnitSet(const UnitSet&) = delete;
  UnitSet& operator=(const UnitSet&) = delete;

  bool Contains(const Ref<SelectableUnit>& unit) const { return Find(unit.Identity()) != notFound; }
  /// An empty reference is not added.
  void Add(const Ref<SelectableUnit>& unit);
  void Remove(const Ref<SelectableUnit>& unit) { Take(unit); }
  /// Removes the unit and hands over the set's own reference to it, empty when it was not there.
  Ref<SelectableUnit> Take(const Ref<SelectableUnit>& unit);
  void Clear();

  /// Changes whenever a unit comes or goes, so that what was worked out from the set can tell
  /// that it is out of date.
  std::uint64_t Revision() const { return revision; }

  /// A copy, for a loop that changes the set.
  UnitList ToList() const { return {begin(), end()}; }

  size_t size() const { return units.size() - front - holes; }
  bool empty() const { return size() == 0; }
  Iterator begin() const { return {units, front}; }
  Iterator end() const { return {units, units.size()}; }

 private:
  static constexpr size_t notFound = SIZE_MAX;

  struct Slot {
    const void* identity = nullptr;  ///< Null for a free slot.
    std::uint32_t place = 0;         ///< In `units`.
  };

  static bool IsHole(const Ref<SelectableUnit>& unit) { return !unit.Identity(); }
  size_t Home(const void* identity) const;
  size_t Next(size_t slot) const { return (slot + 1) & (slots.size() - 1); }
  /// The unit's slot, or `notFound`.
  size_t Find(const void* identity) const;
  /// Into the first free slot from its home on.
  void Put(const void* identity, std::uint32_t place);
  /// Empties the slot and moves back those that would no longer be found past it.
  void Free(size_t slot);
  /// Moves the ends in past the holes there.
  void TrimEnds();
  void CloseHoles();
  /// Files every unit anew in this many slots.
  void Refile(size_t slotCount);

  std::vector<Ref<SelectableUnit>> units;  ///< Holes are empty references.
  std::vector<Slot> slots;                 ///< A power of two of them, at most 5/8 in use.
  size_t front = 0;                        ///< Holes before it are passed over, not counted.
  size_t holes = 0;                        ///< From `front` on.
  std::uint64_t revision = 0;
};

}  // namespace kastrell
