/*
 * Loads, saves and resets the editor's settings from one table, EachSetting, which pairs each file
 * key with its field, default and, where there is one, setter. LoadSettings and
 * ResetDefaultSettings write through Assign, so settings with a setter raise their events, while
 * SaveSettings reads the fields and raises none. A reset follows resetOrder rather than the
 * table's order, and changes memory only; SaveSettings must be called to write the file. The light
 * and dark setters also pass their value on to ThemeManager.
 */
#include "model/settings_manager.h"

#include <algorithm>
#include <array>
#include <functional>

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
  // When Get fails the assignment does not happen, so the caller gets its own fallback back and
  // the other settings still load.
  Guarded({.other = ""}, [&] { fallback = file.Get(key, fallback); });
  return fallback;
}

/// One saved setting: its key, where it is kept, its default and the setter that raises its event.
template <class T>
struct Setting {
  // Names the value in the file and is also what resetOrder is matched against, so the two
  // spellings must agree.
  const char* key;
  // Private fields can be named because the table is built inside a member of SettingsManager.
  T SettingsManager::*field;
  T byDefault;
  // Null means the field is written directly and nobody is told.
  void (SettingsManager::*setter)(T) = nullptr;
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

/// What a reset puts back, in its own order, which is the order of the events. The drawing colours
/// and the bindings are not in it.
constexpr std::string_view resetOrder[] = {
    "SnapParts",
    "ShowAttachPoints",
    "IsMuted",
    "ShowSelectedHighlightBox",
    "ShowLayerWindow",
    "ShowPropertiesWindow",
    "IsLightMode",
    "IsDarkMode",
    "BackgroundColor",
    "SelectedHighlightColor",
    "AttachPointInRangeColor",
    "AttachPointOutOfRangeColor",
    "SnapDistance",
    "ZoomLevel",
    "PartMovementSpeed",
    "ShowFPS",
    "FPSLimit",
};

}  // namespace

// The settings differ in type, so `visit` has to be generic; it is called once per entry with that
// entry's Setting<T>. An entry here is enough for a value to be loaded and saved, but a reset also
// needs its key in resetOrder.
template <class Visit>
void SettingsManager::EachSetting(Visit&& visit) {
  using Self = SettingsManager;
  visit(
      Setting<bool>{.key = "SnapParts", .field = &Self::SnapParts, .byDefault = SnapPartsDefault});
  visit(Setting<bool>{.key = "ShowAttachPoints",
                      .field = &Self::ShowAttachPoints,
                      .byDefault = ShowAttachPointsDefault});
  visit(Setting<bool>{.key = "IsMuted", .field = &Self::IsMuted, .byDefault = IsMutedDefault});
  visit(Setting<bool>{.key = "ShowSelectedHighlightBox",
                      .field = &Self::ShowSelectedHighlightBox,
                      .byDefault = ShowSelectedHighlightBoxDefault});
  visit(Setting<int>{.key = "FPSLimit",
                     .field = &Self::FPSLimit,
                     .byDefault = DefaultFPSLimit,
                     .keepsCurrent = true});
  // With no byDefault given, the default is an empty optional; nothing applies it, since this
  // setting keeps its current value on load and is not reset.
  visit(Setting<std::optional<std::vector<std::string>>>{
      .key = "DefaultBindings", .field = &Self::DefaultBindings, .keepsCurrent = true});
  visit(Setting<bool>{.key = "ShowFPS",
                      .field = &Self::showFPS,
                      .byDefault = ShowFPSDefault,
                      .setter = &Self::SetShowFPS});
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
                      .setter = &Self::SetIsLightMode});
  visit(Setting<bool>{.key = "IsDarkMode",
                      .field = &Self::isDarkMode,
                      .byDefault = DarkModeDefault,
                      .setter = &Self::SetIsDarkMode});
  visit(Setting<bool>{.key = "ShowLayerWindow",
                      .field = &Self::showLayerWindow,
                      .byDefault = ShowLayerWindowDefault,
                      .setter = &Self::SetShowLayerWindow});
  visit(Setting<bool>{.key = "ShowPropertiesWindow",
                      .field = &Self::showPropertiesWindow,
                      .byDefault = ShowPropertiesWindowDefault,
                      .setter = &Self::SetShowPropertiesWindow});
  visit(Setting<Color>{.key = "BackgroundColor",
                       .field = &Self::backgroundColor,
                       .byDefault = BackgroundColorDefault,
                       .setter = &Self::SetBackgroundColor});
  visit(Setting<Color>{.key = "SelectedHighlightColor",
                       .field = &Self::SelectedHighlightColor,
                       .byDefault = SelectedHighlightColorDefault});
  visit(Setting<Color>{.key = "AttachPointInRangeColor",
                       .field = &Self::AttachPointInRangeColor,
                       .byDefault = AttachPointInRangeColorDefault});
  visit(Setting<Color>{.key = "AttachPointOutOfRangeColor",
                       .field = &Self::AttachPointOutOfRangeColor,
                       .byDefault = AttachPointOutOfRangeColorDefault});
  visit(Setting<float>{
      .key = "SnapDistance", .field = &Self::SnapDistance, .byDefault = SnapDistanceDefault});
  visit(
      Setting<float>{.key = "ZoomLevel", .field = &Self::ZoomLevel, .byDefault = ZoomLevelDefault});
  visit(Setting<float>{.key = "PartMovementSpeed",
                       .field = &Self::PartMovementSpeed,
                       .byDefault = PartMovementSpeedDefault,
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
  // Turning the mode off tells ThemeManager but raises no event. With the defaults, true for light
  // and false for dark, a reset raises OnIsLightMode and not OnIsDarkMode.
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
  std::array<std::function<void()>, std::size(resetOrder)> steps;
  EachSetting([&](const auto& setting) {
    // FPSLimit is visited fifth but stands last of the 17 names, so its step goes to index 16 and
    // runs last.
    const auto* place = std::ranges::find(resetOrder, std::string_view(setting.key));
    if (place == std::end(resetOrder)) return;
    // `setting` is captured by value, because the table's entry is a temporary that is gone before
    // the steps run.
    steps[place - std::begin(resetOrder)] = [this, setting] {
      Assign(*this, setting, setting.byDefault);
    };
  });
  // Each slot must be filled by now: a name in resetOrder without an entry in the table would
  // leave an empty std::function, and calling that throws.
  for (const auto& step : steps) step();
}

void SettingsManager::LoadSettings() {
  if (!DataFiles::Exists(SettingsPath())) return;
  Log::Info("[SettingsManager] LoadSettings - save file exists");
  auto file = KeyValueFile::Fresh(SettingsPath());
  // If this fails, `file` is still the fresh one and the settings below take their fallbacks.
  Guarded({.other = ""}, [&] { file = KeyValueFile::Load(SettingsPath()); });

  EachSetting([&](const auto& setting) {
    // Without its key in the file, a SnapDistance of 2 goes back to 0.8, but a PartMovementSpeed
    // of 2 stays 2.
    const auto fallback = setting.keepsCurrent ? this->*setting.field : setting.byDefault;
    Assign(*this, setting, LoadSetting(file, setting.key, fallback));
  });
}

void SettingsManager::SaveSettings() const {
  Guarded({.other = "Error saving file: "}, [this] {
    auto file = KeyValueFile::OpenOrFresh(SettingsPath());
    EachSetting([&](const auto& setting) { file.Set(setting.key, this->*setting.field); });
    // Reached only once every value is set, so a failure before it leaves the file unwritten.
    file.Save();
  });
}

}  // namespace kastrell
