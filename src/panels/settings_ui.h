/*
 * Declares a settings panel whose controls are public, to be assigned from outside, while the
 * handlers behind them are private. OnStart uses the controls without checking them, so they must
 * be assigned before it runs.
 */
#pragma once

#include <array>

#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "panels/color_picker_popup.h"

namespace kastrell {

/// Shows and edits the settings. Changes hold at once, and reach the file through OnSaveAndClose.
class SettingsUI final : public Component {
 public:
  /// Two toggles of one group.
  struct Pair {
    // The one with a handler; it reports false when `off` is chosen.
    Ref<Toggle> on;
    Ref<Toggle> off;
  };

  /// In the order of the list; -1 is the platform's default.
  static constexpr std::array frameRateCaps{-1, 30, 60, 100, 200};

  Template ColorPickerTemplate;
  Pair LayerMenuToggle, PropertiesMenuToggle, SelectionBoxToggle, AttachPointToggle,
      SnapPartsToggle, FPSToggle;
  // Both have a handler, as each theme brings its own background colour.
  Ref<Toggle> LightModeToggleOn, DarkModeToggleOn;
  Ref<Button> selectionBoxColorPreviewButton;
  Ref<Button> AttachPointInRangeColorPreviewButton;
  Ref<Button> AttachPointOutOfRangeColorPreviewButton;
  Ref<Button> BackgroundColorPreviewButton;
  Ref<Slider> SnapPartDistanceSlider, ZoomLevelSlider, partMovementSpeedSlider;
  Ref<Dropdown> fpsDropdown;

  void SetValuesFromSettingsManager();
  void OnResetButtonClick();
  static void OnSaveAndClose();

 private:
  void OnStart() override;

  void OnLightModeToggleChange(bool isOn);
  void OnDarkModeToggleChange(bool isOn);
  static void OnFPSSettingChanged(int index);
  void OpenSelectionBoxColorPickerPopUp();
  void OpenAttachPointInRangeColorPickerPopUp();
  void OpenAttachPointOutOfInRangeColorPickerPopUp();
  void OpenBackgroundColorPickerPopUp();

  // `store` must not rely on the panel, which can be gone before the picker closes. `isLive` lets
  // the picker call it while still open.
  void PickColor(Color initial, std::string title, std::function<void(Color)> store,
                 bool isLive = false);
  void ShowColors();
  static void ResetToggle(const Pair& pair, bool value);
};

}  // namespace kastrell
