#pragma once

#include "model/parts_snapshot.h"

namespace kastrell {

/// The selection and the parts as a press found them, for a gesture that may change both: a
/// cancel puts them back, and a finished gesture records what it changed of the parts.
class PressStart {
 public:
  /// The selection, and the parts of `units` and of the selection.
  void Take(const UnitList& units);
  void Restore() const;
  /// One step of what the parts changed, none when they stand as they were.
  void Record() const;

 private:
  UnitList selection;
  PartsSnapshot parts;
};

}  // namespace kastrell
