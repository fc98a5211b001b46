#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace kastrell {

class Button;
class PlayerInputNew;

/// Switches between the three canvas tools, of which exactly one is on. Every switch empties the
/// selection.
class ScaleRotateTool final : public Component {
 public:
  enum class Tool : std::uint8_t { Select, ScaleRotate, PanZoom };

  Event<Tool> OnToolChanged;

  Ref<PlayerInputNew> playerInput;
  Ref<Button> scaleRotateToolButton;
  Ref<Button> selectToolButton;
  Ref<Button> panZoomButton;
  Ref<Object> propertiesBtnPanel;
  Ref<Object> scaleRotatePanel;
  Ref<Object> panAndZoomPanel;

  Tool ActiveTool() const { return activeTool; }

  void OnSelectToolButtonClick();
  void OnScaleRotateButtonClick();
  void OnPanZoomButtonClick();
  /// Switches as the tool's button does, but leaves drawing, which takes turns with the buttons,
  /// to the caller.
  void Use(Tool tool);

  void ToggleSelectParts(bool isOn) const;
  void TogglePanAndZoomInput(bool isOn) const;

 private:
  void OnStart() override;

  /// Leaves the present tool. False when `tool` is on already.
  bool SwitchTo(Tool tool);
  void OnSelectToolDisabled() const;
  void OnScaleRotateToolDisabled() const;
  void OnPanZoomToolDisabled() const;

  Tool activeTool = Tool::Select;
};

}  // namespace kastrell
