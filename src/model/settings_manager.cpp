#include "model/settings_manager.h"

#include "engine/core/guarded.h"
#include "engine/store/data_files.h"
#include "engine/store/key_value_file.h"
#include "model/constants.h"
#include "model/theme_manager.h"

namespace kastrell {
namespace {

std::string SettingsPath() {
  return Constants::SettingsDirectory + Constants::SettingsFileName + Constants::SaveFileExtention;
}

template <class T>
T LoadSetting(const KeyValueFile& file, std::string_view key, T fallback) {
  Guarded({.other = ""}, [&] { fallback = file.Get(key, fallback); });
  return fallback;
}

}  // namespace

void SettingsManager::SetShowLayerWindow(bool value) {
  showLayerWindow = value;
  OnLayerMenuToggleChanged.Raise({value});
}

void SettingsManager::SetShowPropertiesWindow(bool value) {
  showPropertiesWindow = value;
  OnPropertiesWindowToggleChanged.Raise({value});
}

void SettingsManager::SetIsLightMode(bool value) {
  isLightMode = value;
  ThemeManager::Instance().SetIsLightMode(value);
  if (value) OnIsLightMode.Raise();
}

void SettingsManager::SetIsDarkMode(bool value) {
  isDarkMode = value;
  ThemeManager::Instance().SetIsDarkMode(value);
  if (value) OnIsDarkMode.Raise();
}

void SettingsManager::SetShowFPS(bool value) {
  showFPS = value;
  (value ? OnShowFPSOn : OnShowFPSOff).Raise();
}

void SettingsManager::SetDrawingColor(Color value) {
  drawingColor = value;
  OnDrawingColorChange.Raise();
}

void SettingsManager::SetBackgroundColor(Color value) {
  backgroundColor = value;
  OnBackgroundColorChanged.Raise({value});
}

void SettingsManager::ResetDefaultSettings() {
  SnapParts = SnapPartsDefault;
  ShowAttachPoints = ShowAttachPointsDefault;
  IsMuted = IsMutedDefault;
  ShowSelectedHighlightBox = ShowSelectedHighlightBoxDefault;
  SetShowLayerWindow(ShowLayerWindowDefault);
  SetShowPropertiesWindow(ShowPropertiesWindowDefault);
  SetIsLightMode(LightModeDefault);
  SetIsDarkMode(DarkModeDefault);
  SetBackgroundColor(BackgroundColorDefault);
  SelectedHighlightColor = SelectedHighlightColorDefault;
  AttachPointInRangeColor = AttachPointInRangeColorDefault;
  AttachPointOutOfRangeColor = AttachPointOutOfRangeColorDefault;
  SnapDistance = SnapDistanceDefault;
  ZoomLevel = ZoomLevelDefault;
  PartMovementSpeed = PartMovementSpeedDefault;
  SetShowFPS(ShowFPSDefault);
  FPSLimit = DefaultFPSLimit;
}

void SettingsManager::LoadSettings() {
  if (!DataFiles::Exists(SettingsPath())) return;
  Log::Info("[SettingsManager] LoadSettings - save file exists");
  auto file = KeyValueFile::Fresh(SettingsPath());
  Guarded({.other = ""}, [&] { file = KeyValueFile::Load(SettingsPath()); });

  SnapParts = LoadSetting(file, "SnapParts", SnapPartsDefault);
  ShowAttachPoints = LoadSetting(file, "ShowAttachPoints", ShowAttachPointsDefault);
  IsMuted = LoadSetting(file, "IsMuted", IsMutedDefault);
  ShowSelectedHighlightBox =
      LoadSetting(file, "ShowSelectedHighlightBox", ShowSelectedHighlightBoxDefault);
  FPSLimit = LoadSetting(file, "FPSLimit", FPSLimit);
  DefaultBindings = LoadSetting(file, "DefaultBindings", DefaultBindings);
  SetShowFPS(LoadSetting(file, "ShowFPS", ShowFPSDefault));
  DrawingFillColor = LoadSetting(file, "DrawingFillColor", DrawingFillColorDefault);
  SetDrawingColor(LoadSetting(file, "DrawingColor", DrawingOutlineColorDefault));
  SetIsLightMode(LoadSetting(file, "IsLightMode", LightModeDefault));
  SetIsDarkMode(LoadSetting(file, "IsDarkMode", DarkModeDefault));
  SetShowLayerWindow(LoadSetting(file, "ShowLayerWindow", ShowLayerWindowDefault));
  SetShowPropertiesWindow(LoadSetting(file, "ShowPropertiesWindow", ShowPropertiesWindowDefault));
  SetBackgroundColor(LoadSetting(file, "BackgroundColor", BackgroundColorDefault));
  SelectedHighlightColor =
      LoadSetting(file, "SelectedHighlightColor", SelectedHighlightColorDefault);
  AttachPointInRangeColor =
      LoadSetting(file, "AttachPointInRangeColor", AttachPointInRangeColorDefault);
  AttachPointOutOfRangeColor =
      LoadSetting(file, "AttachPointOutOfRangeColor", AttachPointOutOfRangeColorDefault);
  SnapDistance = LoadSetting(file, "SnapDistance", SnapDistanceDefault);
  ZoomLevel = LoadSetting(file, "ZoomLevel", ZoomLevelDefault);
  PartMovementSpeed = LoadSetting(file, "PartMovementSpeed", PartMovementSpeed);
}

void SettingsManager::SaveSettings() const {
  Guarded({.other = "Error saving file: "}, [this] {
    auto file = KeyValueFile::OpenOrFresh(SettingsPath());
    file.Set("SnapParts", SnapParts);
    file.Set("ShowAttachPoints", ShowAttachPoints);
    file.Set("IsMuted", IsMuted);
    file.Set("ShowSelectedHighlightBox", ShowSelectedHighlightBox);
    file.Set("FPSLimit", FPSLimit);
    file.Set("DefaultBindings", DefaultBindings);
    file.Set("ShowFPS", showFPS);
    file.Set("DrawingFillColor", DrawingFillColor);
    file.Set("DrawingColor", drawingColor);
    file.Set("IsLightMode", isLightMode);
    file.Set("IsDarkMode", isDarkMode);
    file.Set("ShowLayerWindow", showLayerWindow);
    file.Set("ShowPropertiesWindow", showPropertiesWindow);
    file.Set("BackgroundColor", backgroundColor);
    file.Set("SelectedHighlightColor", SelectedHighlightColor);
    file.Set("AttachPointInRangeColor", AttachPointInRangeColor);
    file.Set("AttachPointOutOfRangeColor", AttachPointOutOfRangeColor);
    file.Set("SnapDistance", SnapDistance);
    file.Set("ZoomLevel", ZoomLevel);
    file.Set("PartMovementSpeed", PartMovementSpeed);
    file.Save();
  });
}

}  // namespace kastrell
