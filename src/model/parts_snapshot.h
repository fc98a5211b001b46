#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "model/part_state.h"
#include "model/selectable_unit.h"

namespace kastrell {

/// How a set of units stand at one moment: each part's and each group holder's place in the world,
/// and the setting of a part's moving part. A gesture takes one when it begins, so that it can be
/// put back or recorded as one step. Places in the world hold however the units are grouped by the
/// time they are set again.
class PartsSnapshot {
 public:
  struct Entry {
    Ref<Object> object;
    Placement world;
    std::optional<PartState::Mechanism> mechanism;
    /// A group holder, which stays one while it lasts: told once, as a restore of many parts
    /// would otherwise look into each part for it.
    bool isHolder = false;

    bool operator==(const Entry&) const = default;
    /// The same unit, standing as this one does but for the rounding of moving it about.
    [[nodiscard]] bool IsLike(const Entry& other) const;
    /// Not gone, nor going.
    [[nodiscard]] bool IsThere() const { return object && object->IsAlive(); }
  };

  /// Every unit in the group that each unit belongs to, holders and parts, each once.
  [[nodiscard]] static PartsSnapshot Of(const UnitList& units);
  [[nodiscard]] static PartsSnapshot Of(const std::vector<Object*>& parts);
  /// Every part of the build, and every group holder.
  [[nodiscard]] static PartsSnapshot OfAllParts();

  /// The same units as they stand now. A unit gone since is left out.
  [[nodiscard]] PartsSnapshot Retaken() const;
  /// Sets every unit still there as it was taken: the holders first, the outer before the inner,
  /// then the parts, so that each part lands where it stood whatever its holders did. A holder
  /// that is no group any more is left as it is.
  void Restore() const;
  /// Keeps only the entries of units still there that differ from the same unit in `other`,
  /// beyond rounding.
  [[nodiscard]] PartsSnapshot DifferingFrom(const PartsSnapshot& other) const;
  /// Takes in the entries of `earlier` for the units that this one lacks.
  void Include(const PartsSnapshot& earlier);

  const std::vector<Entry>& Entries() const { return entries; }
  bool IsEmpty() const { return entries.empty(); }
  /// How many steps the history had recorded when the snapshot was taken.
  int TakenAfter() const { return takenAfter; }

 private:
  static Entry EntryOf(Object& object, bool isHolder);

  std::vector<Entry> entries;
  int takenAfter = 0;
};

}  // namespace kastrell
