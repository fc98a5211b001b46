/*
 * Selection events only note the unit and raise a flag, which AfterUpdate clears as it refreshes
 * the panel.
 */
#include "panels/selection_follower.h"

#include <utility>

#include "model/selection_manager.h"

namespace kastrell {

void SelectionFollower::OnWake() {
  auto& selection = SelectionManager::Instance();
  selection.OnPartSelected.Subscribe(*this, [this](const auto& args) {
    shownUnit = args.selectedPart;
    isStale = true;
  });
  selection.OnPartDeselected.Subscribe(*this, [this](const auto&) {
    shownUnit = nullptr;
    isStale = true;
  });
}

void SelectionFollower::AfterUpdate() {
  if (std::exchange(isStale, false)) {
    const UnitSet& selected = SelectionManager::Instance().SelectedUnits;
    // Deselecting one of several units clears shownUnit although others remain selected; the last
    // in the set's order then stands in.
    if (!shownUnit && !selected.empty()) shownUnit = *std::prev(selected.end());
    ShowSelection(shownUnit.Get());
  } else if (shownUnit) {
    KeepUpWith(*shownUnit);
  }
}

}  // namespace kastrell
