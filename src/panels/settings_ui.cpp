/*
 * Fills the controls from the settings, then passes each change of a control straight to the
 * SettingsManager. Colours take a longer way: a preview button opens the picker through PickColor,
 * which stores the result and lets ShowColors repaint the buttons. The theme toggles set the
 * background colour too, so they also end in ShowColors. Saving is left to OnSaveAndClose.
 */
#include "panels/settings_ui.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/app_control.h"
#include "engine/ui/image.h"
#include "model/settings_manager.h"
#include "model/theme_manager.h"

namespace kastrell {
namespace {

SettingsManager& Settings() { return SettingsManager::Instance(); }

}  // namespace

// The controls are set silently. Otherwise the theme toggle's handler would run and replace a
// background colour of the user's own with the theme's.
void SettingsUI::SetValuesFromSettingsManager() {
  const SettingsManager& settings = Settings();
  ShowColors();
  ResetToggle(LayerMenuToggle, settings.ShowLayerWindow());
  ResetToggle(PropertiesMenuToggle, settings.ShowPropertiesWindow());
  ResetToggle(SelectionBoxToggle, settings.ShowSelectedHighlightBox);
  ResetToggle(AttachPointToggle, settings.ShowAttachPoints);
  ResetToggle(SnapPartsToggle, settings.SnapParts);
  ResetToggle(FPSToggle, settings.ShowFPS());
  ResetToggle({LightModeToggleOn, DarkModeToggleOn}, settings.IsLightMode());
  SnapPartDistanceSlider->SetValueWithoutNotify(settings.SnapDistance);
  ZoomLevelSlider->SetValueWithoutNotify(settings.ZoomLevel);
  partMovementSpeedSlider->SetValueWithoutNotify(settings.PartMovementSpeed);
  const auto* cap = std::ranges::find(frameRateCaps, settings.FPSLimit);
  // A limit of 60 selects index 2. A limit that is not in the list, such as 75, shows as index 0,
  // while the setting itself keeps its value.
  fpsDropdown->SetValueWithoutNotify(
      cap == frameRateCaps.end() ? 0 : static_cast<int>(cap - frameRateCaps.begin()));
}

void SettingsUI::OnResetButtonClick() {
  // This notifies, so the light theme's handler runs and sets its background. It goes before the
  // reset, or that background would overwrite the one the reset leaves.
  if (Settings().IsDarkMode()) LightModeToggleOn->SetIsOn(true);
  Settings().ResetDefaultSettings();
  // The limit in the settings is only a stored number; the frame rate itself changes through this
  // call.
  AppControl::SetTargetFrameRate(Settings().FPSLimit);
  SetValuesFromSettingsManager();
}

void SettingsUI::OnSaveAndClose() { Settings().SaveSettings(); }

void SettingsUI::OnStart() {
  SetValuesFromSettingsManager();
  // Turning on either toggle of a pair turns the other off, so the `on` toggle reports both states
  // and `off` needs no handler.
  LayerMenuToggle.on->OnValueChanged.Subscribe([](bool on) { Settings().SetShowLayerWindow(on); });
  PropertiesMenuToggle.on->OnValueChanged.Subscribe(
      [](bool on) { Settings().SetShowPropertiesWindow(on); });
  SelectionBoxToggle.on->OnValueChanged.Subscribe(
      [](bool on) { Settings().ShowSelectedHighlightBox = on; });
  AttachPointToggle.on->OnValueChanged.Subscribe([](bool on) { Settings().ShowAttachPoints = on; });
  SnapPartsToggle.on->OnValueChanged.Subscribe([](bool on) { Settings().SnapParts = on; });
  FPSToggle.on->OnValueChanged.Subscribe([](bool on) { Settings().SetShowFPS(on); });
  LightModeToggleOn->OnValueChanged.Subscribe(*this, &SettingsUI::OnLightModeToggleChange);
  DarkModeToggleOn->OnValueChanged.Subscribe(*this, &SettingsUI::OnDarkModeToggleChange);

  SnapPartDistanceSlider->OnValueChanged.Subscribe(
      [](float value) { Settings().SnapDistance = value; });
  ZoomLevelSlider->OnValueChanged.Subscribe([](float value) { Settings().ZoomLevel = value; });
  partMovementSpeedSlider->OnValueChanged.Subscribe(
      [](float value) { Settings().PartMovementSpeed = value; });
  fpsDropdown->OnValueChanged.Subscribe(OnFPSSettingChanged);

  selectionBoxColorPreviewButton->OnClick.Subscribe(*this,
                                                    &SettingsUI::OpenSelectionBoxColorPickerPopUp);
  AttachPointInRangeColorPreviewButton->OnClick.Subscribe(
      *this, &SettingsUI::OpenAttachPointInRangeColorPickerPopUp);
  AttachPointOutOfRangeColorPreviewButton->OnClick.Subscribe(
      *this, &SettingsUI::OpenAttachPointOutOfInRangeColorPickerPopUp);
  BackgroundColorPreviewButton->OnClick.Subscribe(*this,
                                                  &SettingsUI::OpenBackgroundColorPickerPopUp);
}

// A switch of theme calls both theme handlers, one with true and one with false. Whichever runs
// first changes the mode, and the comparison keeps the other from setting it again. Only the call
// with true sets a background.
void SettingsUI::OnLightModeToggleChange(bool isOn) {
  if (isOn != Settings().IsLightMode()) Settings().SetIsLightMode(isOn);
  if (isOn) Settings().SetBackgroundColor(ThemeManager::Light.camera);
  ShowColors();
}

void SettingsUI::OnDarkModeToggleChange(bool isOn) {
  if (isOn != Settings().IsDarkMode()) Settings().SetIsDarkMode(isOn);
  if (isOn) Settings().SetBackgroundColor(ThemeManager::Dark.camera);
  ShowColors();
}

void SettingsUI::OnFPSSettingChanged(int index) {
  AppControl::SetTargetFrameRate(frameRateCaps.at(index));
  // Read back rather than taken from the table, so that the setting holds the rate that AppControl
  // reports.
  Settings().FPSLimit = AppControl::TargetFrameRate();
  Log::Info(fmt::format("Changed FPS Cap to: {} value selected: {}", Settings().FPSLimit, index));
}

void SettingsUI::OpenSelectionBoxColorPickerPopUp() {
  // The final true also gives the picker the setter itself, so that the selection colour can
  // change while the picker is still open.
  PickColor(
      Settings().SelectedHighlightColor, "Choose Selection Color",
      [](Color color) { Settings().SelectedHighlightColor = color; }, true);
}

void SettingsUI::OpenAttachPointInRangeColorPickerPopUp() {
  PickColor(Settings().AttachPointInRangeColor, "Choose Attach Point Color",
            [](Color color) { Settings().AttachPointInRangeColor = color; });
}

void SettingsUI::OpenAttachPointOutOfInRangeColorPickerPopUp() {
  PickColor(Settings().AttachPointOutOfRangeColor, "Choose Attach Point Color",
            [](Color color) { Settings().AttachPointOutOfRangeColor = color; });
}

void SettingsUI::OpenBackgroundColorPickerPopUp() {
  // A colour chosen here gives way to the theme's own as soon as a theme toggle is turned on.
  PickColor(Settings().BackgroundColor(), "Choose Background Color",
            [](Color color) { Settings().SetBackgroundColor(color); });
}

void SettingsUI::PickColor(Color initial, std::string title, std::function<void(Color)> store,
                           bool isLive) {
  // The panel may be gone when the picker closes, so it is held as a Ref and checked before
  // repainting; the setting is stored either way. `store` is copied here because the call below
  // may move it away.
  const auto onChosen = [self = Ref(this), store, initial](Color color, bool wasCancelled) {
    store(wasCancelled ? initial : color);  // The picker has rounded the starting colour.
    if (self) self->ShowColors();
  };
  OpenColorPicker(ColorPickerTemplate,
                  {initial, std::move(title), isLive ? std::move(store) : nullptr, onChosen});
}

void SettingsUI::ShowColors() {
  const SettingsManager& settings = Settings();
  selectionBoxColorPreviewButton->Get<Image>()->color = settings.SelectedHighlightColor;
  AttachPointInRangeColorPreviewButton->Get<Image>()->color = settings.AttachPointInRangeColor;
  AttachPointOutOfRangeColorPreviewButton->Get<Image>()->color =
      settings.AttachPointOutOfRangeColor;
  BackgroundColorPreviewButton->Get<Image>()->color = settings.BackgroundColor();
}

// Only the toggle that is to be on gets set, and the group is relied on to turn the other off. The
// theme toggles come as a pair too, with light for true.
void SettingsUI::ResetToggle(const Pair& pair, bool value) {
  (value ? pair.on : pair.off)->SetIsOnWithoutNotify(true);
}

}  // namespace kastrell
