#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/service.h"

namespace kastrell {

/// The running components of one kind, in the order they were enabled, for the systems that visit
/// all of them. A component joins in OnEnable and leaves in OnDisable, both in constant time.
template <class T>
class Roster final : public Service<Roster<T>> {
 public:
  static void Join(T& member) {
    Roster& roster = Roster::Instance();
    if (roster.gaps > roster.places.size()) roster.CloseGaps();
    roster.places[&member] = roster.members.size();
    roster.members.push_back(&member);
  }

  static void Leave(T& member) {
    Roster& roster = Roster::Instance();
    if (const auto place = roster.places.extract(&member)) {
      roster.members[place.mapped()] = nullptr;
      ++roster.gaps;
    }
  }

  /// Copy the list before a loop that may enable or disable members.
  static const std::vector<T*>& All() {
    Roster& roster = Roster::Instance();
    if (roster.gaps > 0) roster.CloseGaps();
    return roster.members;
  }

 private:
  void CloseGaps() {
    size_t kept = 0;
    for (size_t i = 0; i < members.size(); ++i) {
      if (!members[i]) continue;
      if (kept != i) places[members[kept] = members[i]] = kept;
      ++kept;
    }
    members.resize(kept);
    gaps = 0;
  }

  std::vector<T*> members;
  std::unordered_map<T*, size_t> places;
  size_t gaps = 0;
};

}  // namespace kastrell
