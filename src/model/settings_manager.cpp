#include "model/settings_manager.h"

#include <algorithm>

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

/// One saved setting: its key, where it is kept, its default and the setter that raises its event.
template <class T>
struct Setting {
  const char* key;
  T SettingsManager::*field;
  T byDefault;
  void (SettingsManager::*setter)(T) = nullptr;
  /// Its place in a reset, from 1; a reset leaves it alone at 0.
  int resetStep = 0;
  /// A missing key leaves the value as it is instead of giving the default.
  bool keepsCurrent = false;
};

template <class T>
void Assign(SettingsManager& settings, const Setting<T>& setting, const T& value) {
  if (setting.setter) {
    (settings.*setting.setter)(value);
  } else {
    settings.*setting.field = value;
  }
}

}  // namespace

template <class Visit>
void SettingsManager::EachSetting(Visit&& visit) {
  using Self = SettingsManager;
  visit(Setting<bool>{.key = "SnapParts",
                      .field = &Self::SnapParts,
                      .byDefault = SnapPartsDefault,
                      .resetStep = 1});
  visit(Setting<bool>{.key = "ShowAttachPoints",
                      .field = &Self::ShowAttachPoints,
                      .byDefault = ShowAttachPointsDefault,
                      .resetStep = 2});
  visit(Setting<bool>{
      .key = "IsMuted", .field = &Self::IsMuted, .byDefault = IsMutedDefault, .resetStep = 3});
  visit(Setting<bool>{.key = "ShowSelectedHighlightBox",
                      .field = &Self::ShowSelectedHighlightBox,
                      .byDefault = ShowSelectedHighlightBoxDefault,
                      .resetStep = 4});
  visit(Setting<int>{.key = "FPSLimit",
                     .field = &Self::FPSLimit,
                     .byDefault = DefaultFPSLimit,
                     .resetStep = 17,
                     .keepsCurrent = true});
  visit(Setting<std::optional<std::vector<std::string>>>{
      .key = "DefaultBindings", .field = &Self::DefaultBindings, .keepsCurrent = true});
  visit(Setting<bool>{.key = "ShowFPS",
                      .field = &Self::showFPS,
                      .byDefault = ShowFPSDefault,
                      .setter = &Self::SetShowFPS,
                      .resetStep = 16});
  visit(Setting<Color>{.key = "DrawingFillColor",
                       .field = &Self::DrawingFillColor,
                       .byDefault = DrawingFillColorDefault});
  visit(Setting<Color>{.key = "DrawingColor",
                       .field = &Self::drawingColor,
                       .byDefault = DrawingOutlineColorDefault,
                       .setter = &Self::SetDrawingColor});
  visit(Setting<bool>{.key = "IsLightMode",
                      .field = &Self::isLightMode,
                      .byDefault = LightModeDefault,
                      .setter = &Self::SetIsLightMode,
                      .resetStep = 7});
  visit(Setting<bool>{.key = "IsDarkMode",
                      .field = &Self::isDarkMode,
                      .byDefault = DarkModeDefault,
                      .setter = &Self::SetIsDarkMode,
                      .resetStep = 8});
  visit(Setting<bool>{.key = "ShowLayerWindow",
                      .field = &Self::showLayerWindow,
                      .byDefault = ShowLayerWindowDefault,
                      .setter = &Self::SetShowLayerWindow,
                      .resetStep = 5});
  visit(Setting<bool>{.key = "ShowPropertiesWindow",
                      .field = &Self::showPropertiesWindow,
                      .byDefault = ShowPropertiesWindowDefault,
                      .setter = &Self::SetShowPropertiesWindow,
                      .resetStep = 6});
  visit(Setting<Color>{.key = "BackgroundColor",
                       .field = &Self::backgroundColor,
                       .byDefault = BackgroundColorDefault,
                       .setter = &Self::SetBackgroundColor,
                       .resetStep = 9});
  visit(Setting<Color>{.key = "SelectedHighlightColor",
                       .field = &Self::SelectedHighlightColor,
                       .byDefault = SelectedHighlightColorDefault,
                       .resetStep = 10});
  visit(Setting<Color>{.key = "AttachPointInRangeColor",
                       .field = &Self::AttachPointInRangeColor,
                       .byDefault = AttachPointInRangeColorDefault,
                       .resetStep = 11});
  visit(Setting<Color>{.key = "AttachPointOutOfRangeColor",
                       .field = &Self::AttachPointOutOfRangeColor,
                       .byDefault = AttachPointOutOfRangeColorDefault,
                       .resetStep = 12});
  visit(Setting<float>{.key = "SnapDistance",
                       .field = &Self::SnapDistance,
                       .byDefault = SnapDistanceDefault,
                       .resetStep = 13});
  visit(Setting<float>{.key = "ZoomLevel",
                       .field = &Self::ZoomLevel,
                       .byDefault = ZoomLevelDefault,
                       .resetStep = 14});
  visit(Setting<float>{.key = "PartMovementSpeed",
                       .field = &Self::PartMovementSpeed,
                       .byDefault = PartMovementSpeedDefault,
                       .resetStep = 15,
                       .keepsCurrent = true});
}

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
  // Steps are taken in their own order, which is the order of the events.
  int steps = 0;
  EachSetting([&](const auto& setting) { steps = std::max(steps, setting.resetStep); });
  for (int step = 1; step <= steps; ++step) {
    EachSetting([&](const auto& setting) {
      if (setting.resetStep == step) Assign(*this, setting, setting.byDefault);
    });
  }
}

void SettingsManager::LoadSettings() {
  if (!DataFiles::Exists(SettingsPath())) return;
  Log::Info("[SettingsManager] LoadSettings - save file exists");
  auto file = KeyValueFile::Fresh(SettingsPath());
  Guarded({.other = ""}, [&] { file = KeyValueFile::Load(SettingsPath()); });

  EachSetting([&](const auto& setting) {
    const auto fallback = setting.keepsCurrent ? this->*setting.field : setting.byDefault;
    Assign(*this, setting, LoadSetting(file, setting.key, fallback));
  });
}

void SettingsManager::SaveSettings() const {
  Guarded({.other = "Error saving file: "}, [this] {
    auto file = KeyValueFile::OpenOrFresh(SettingsPath());
    EachSetting([&](const auto& setting) { file.Set(setting.key, this->*setting.field); });
    file.Save();
  });
}

}  // namespace kastrell
