#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "model/part_state.h"
#include "model/selectable_unit.h"

namespace kastrell {

/// How a set of parts stand at one moment: each part's place in the world and the setting of its
/// moving part. A gesture takes one when it begins, so that it can be put back or recorded as one
/// step. Group holders are never in it, only the parts under them: a place in the world holds
/// however the parts are grouped by the time it is set again.
class PartsSnapshot {
 public:
  struct Entry {
    Ref<Object> part;
    Placement world;
    std::optional<PartState::Mechanism> mechanism;

    bool operator==(const Entry&) const = default;
    /// The same part, standing as this one does but for the rounding of moving it about.
    [[nodiscard]] bool IsLike(const Entry& other) const;
  };

  /// Every part in the tree of each unit; a holder stands for all of its parts.
  [[nodiscard]] static PartsSnapshot Of(const UnitList& units);
  [[nodiscard]] static PartsSnapshot Of(const std::vector<Object*>& parts);
  /// Every part of the build.
  [[nodiscard]] static PartsSnapshot OfAllParts();

  /// The same parts as they stand now. A part gone since is left out.
  [[nodiscard]] PartsSnapshot Retaken() const;
  /// Sets every part still there as it was taken.
  void Restore() const;
  /// Keeps only the entries that differ from the same part in `other`, beyond rounding.
  [[nodiscard]] PartsSnapshot DifferingFrom(const PartsSnapshot& other) const;
  /// Forgets `part`, and any part gone already; the other parts' entries stay.
  void Drop(const Object& part);
  /// Takes in the entries of `earlier` for the parts that this one lacks.
  void Include(const PartsSnapshot& earlier);

  const std::vector<Entry>& Entries() const { return entries; }
  bool IsEmpty() const { return entries.empty(); }
  /// How many steps the history had recorded when the snapshot was taken.
  int TakenAfter() const { return takenAfter; }

 private:
  static Entry EntryOf(Object& part);

  std::vector<Entry> entries;
  int takenAfter = 0;
};

}  // namespace kastrell
