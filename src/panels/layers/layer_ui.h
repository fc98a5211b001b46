/*
 * Chooses the row height and the row template by one flag, which the base panel reads through its
 * virtual methods whenever it makes or places rows.
 */
#pragma once

#include "panels/layers/layers_panel.h"

namespace kastrell {

/// The layers panel for fingers. It can collapse its rows to short ones.
class LayerUI final : public LayersPanel {
 public:
  static constexpr float yOffset = 60;
  static constexpr float yOffsetCollapsed = 25;

  Template layerSlotCollapsed;

  float RowHeight() const override { return isCollapsed ? yOffsetCollapsed : yOffset; }

  bool IsCollapsed() const { return isCollapsed; }
  void CollapseAllLayerSlots() { SetCollapsed(true); }
  void ExpandAllLayerSlots() { SetCollapsed(false); }
  void ToggleExpandCollapseLayerSlots() { SetCollapsed(!isCollapsed); }

 private:
  const Template& RowTemplate() const override {
    return isCollapsed ? layerSlotCollapsed : layerSlot;
  }
  // Rows already made keep their template and size, so the flag must change through here, where
  // they are replaced.
  void SetCollapsed(bool value);

  bool isCollapsed = false;
};

}  // namespace kastrell
