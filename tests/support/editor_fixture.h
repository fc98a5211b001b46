#pragma once

#include "model/part_functions.h"
#include "model/selection_manager.h"
#include "support/app_fixture.h"

namespace kastrell {

/// The application with the editor open.
class EditorFixture : public AppFixture {
 public:
  EditorFixture();

  /// Starts a new run in the touch layout, on a phone's screen.
  void UseTouchLayout();

  /// Places a catalogue part with its pivot at `position`, and lets it start.
  SelectableUnit& Place(std::string_view id, Vec2 position = {0, 0});
  /// A receiver at `position` with a dust cover and a bolt on it, in this order.
  UnitList PlaceWeapon(Vec2 position);
  /// Makes exactly these the selection.
  void SelectOnly(const UnitList& units);
  /// Selects and groups them, and waits for the group's collider.
  SelectableUnit& Group(const UnitList& units);

  static PartFunctions& Parts() { return PartFunctions::Instance(); }
  static SelectionManager& Selection() { return SelectionManager::Instance(); }
  /// The part that was placed, drawn or copied last.
  static SelectableUnit& Newest();
};

}  // namespace kastrell
