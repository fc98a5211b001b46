#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/core/service.h"

namespace kastrell {

template <class T>
class Roster;

/// Carried by a roster's members: where each stands in it, so that leaving takes no search.
class RosterPlace {
 private:
  template <class>
  friend class Roster;

  size_t rosterPlace = std::numeric_limits<size_t>::max();
};

/// The running components of one kind, in the order they were enabled, for the systems that visit
/// all of them. A component joins in OnEnable and leaves in OnDisable, both in constant time.
template <class T>
class Roster final : public Service<Roster<T>> {
 public:
  static void Join(T& member) {
    Roster& roster = Roster::Instance();
    if (roster.gaps > roster.members.size() - roster.gaps) roster.CloseGaps();
    static_cast<RosterPlace&>(member).rosterPlace = roster.members.size();
    roster.members.push_back(&member);
  }

  static void Leave(T& member) {
    Roster& roster = Roster::Instance();
    size_t& place = static_cast<RosterPlace&>(member).rosterPlace;
    // A place in a roster of an earlier run, or none, is no place in this one.
    if (place >= roster.members.size() || roster.members[place] != &member) return;
    roster.members[place] = nullptr;
    place = std::numeric_limits<size_t>::max();
    ++roster.gaps;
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
    for (T* member : members) {
      if (!member) continue;
      static_cast<RosterPlace&>(*member).rosterPlace = kept;
      members[kept++] = member;
    }
    members.resize(kept);
    gaps = 0;
  }

  std::vector<T*> members;
  size_t gaps = 0;
};

}  // namespace kastrell
