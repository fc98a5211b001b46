#pragma once

#include "model/selectable_unit.h"

namespace kastrell {

/// Base of the panels that show the selection. However many units a frame selects or deselects,
/// the panel is refreshed once.
class SelectionFollower : public Component {
 protected:
  /// An override must call this.
  void OnWake() override;

  /// `unit` was selected last; it is null when nothing is selected.
  virtual void ShowSelection(const SelectableUnit* unit) = 0;
  /// On the frames in between, for what can change without the selection changing.
  virtual void KeepUpWith(const SelectableUnit& unit) = 0;

  const Ref<SelectableUnit>& ShownUnit() const { return shownUnit; }

 private:
  void AfterUpdate() final;

  Ref<SelectableUnit> shownUnit;
  bool isStale = true;
};

}  // namespace kastrell
