/*
 * Holds the editor's settings in memory and notifies those who follow them. Settings with a
 * private field are read through a getter and written through a setter, which stores the value
 * before it raises the event, so a handler that asks the getter sees the new value. The public
 * fields are written directly, and a change to one is noticed only by reading it. Fields with a
 * default constant start from it without an event, and the same constants feed the table that load
 * and reset work from.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/service.h"

namespace kastrell {

/// The editor's settings and their file. Those that nobody follows are plain fields; the others
/// raise their event on every write.
class SettingsManager final : public Service<SettingsManager> {
 public:
  struct OnLayerMenuToggleChangedArgs {
    bool isOn;
  };
  struct OnPropertiesWindowToggleChangedArgs {
    bool isOn;
  };
  struct OnBackgroundColorChangedArgs {
    Color color;
  };

  static constexpr bool SnapPartsDefault = true;
  static constexpr bool ShowAttachPointsDefault = true;
  static constexpr bool IsMutedDefault = false;
  static constexpr bool ShowSelectedHighlightBoxDefault = true;
  static constexpr bool ShowLayerWindowDefault = true;
  static constexpr bool ShowPropertiesWindowDefault = true;
  static constexpr Color BackgroundColorDefault = Color::white;
  static constexpr Color SelectedHighlightColorDefault{0, 1, 0, 1};
  static constexpr Color AttachPointInRangeColorDefault{0, 1, 0, 0.5f};
  static constexpr Color AttachPointOutOfRangeColorDefault{1, 0, 0, 0.5f};
  static constexpr float SnapDistanceDefault = 0.8f;
  static constexpr float ZoomLevelDefault = 0.2f;
  static constexpr float PartMovementSpeedDefault = 0.5f;
  static constexpr bool LightModeDefault = true;
  static constexpr bool DarkModeDefault = false;
  static constexpr bool ShowFPSDefault = false;
  static constexpr int DefaultFPSLimit = -1;
  static constexpr Color DrawingFillColorDefault = Color::black;
  // Starts `drawingColor`, despite the different name; DrawingFillColor has its own constant.
  static constexpr Color DrawingOutlineColorDefault = Color::black;

  Event<const OnLayerMenuToggleChangedArgs&> OnLayerMenuToggleChanged;
  Event<const OnPropertiesWindowToggleChangedArgs&> OnPropertiesWindowToggleChanged;
  Event<const OnBackgroundColorChangedArgs&> OnBackgroundColorChanged;
  // Carries no value; a handler reads DrawingColor, which is already updated.
  Event<> OnDrawingColorChange;
  // SetShowFPS raises exactly one of these two per call, even when the value has not changed.
  Event<> OnShowFPSOn;
  Event<> OnShowFPSOff;
  // OnIsLightMode and OnIsDarkMode are raised when their own mode is set to true, and not when it
  // is set to false.
  Event<> OnIsLightMode;
  Event<> OnIsDarkMode;

  bool SnapParts = SnapPartsDefault;
  bool ShowAttachPoints = ShowAttachPointsDefault;
  bool IsMuted = IsMutedDefault;
  bool ShowSelectedHighlightBox = ShowSelectedHighlightBoxDefault;
  int FPSLimit = DefaultFPSLimit;
  float SnapDistance = SnapDistanceDefault;
  float ZoomLevel = ZoomLevelDefault;
  float PartMovementSpeed = PartMovementSpeedDefault;
  Color DrawingFillColor = DrawingFillColorDefault;
  Color SelectedHighlightColor = SelectedHighlightColorDefault;
  Color AttachPointInRangeColor = AttachPointInRangeColorDefault;
  Color AttachPointOutOfRangeColor = AttachPointOutOfRangeColorDefault;
  // Empty until something assigns it or a file supplies it, so readers must check before use.
  std::optional<std::vector<std::string>> DefaultBindings;

  bool ShowLayerWindow() const { return showLayerWindow; }
  void SetShowLayerWindow(bool value);
  bool ShowPropertiesWindow() const { return showPropertiesWindow; }
  void SetShowPropertiesWindow(bool value);
  bool IsLightMode() const { return isLightMode; }
  // Writes this flag only; isDarkMode keeps its value.
  void SetIsLightMode(bool value);
  bool IsDarkMode() const { return isDarkMode; }
  void SetIsDarkMode(bool value);
  bool ShowFPS() const { return showFPS; }
  void SetShowFPS(bool value);
  Color DrawingColor() const { return drawingColor; }
  void SetDrawingColor(Color value);
  Color BackgroundColor() const { return backgroundColor; }
  void SetBackgroundColor(Color value);

  /// Leaves the drawing colours and the bindings alone.
  void ResetDefaultSettings();
  /// What is missing or unreadable takes its fallback. Without a file nothing changes.
  void LoadSettings();
  /// A failure is logged.
  void SaveSettings() const;

 private:
  /// Calls `visit` with each saved setting, in the order of the file.
  template <class Visit>
  static void EachSetting(Visit&& visit);

  bool showLayerWindow = ShowLayerWindowDefault;
  bool showPropertiesWindow = ShowPropertiesWindowDefault;
  // The start values of the two modes do not go through the setters, so this class tells
  // ThemeManager nothing until one is called, directly or by a load or reset.
  bool isLightMode = LightModeDefault;
  bool isDarkMode = DarkModeDefault;
  bool showFPS = ShowFPSDefault;
  Color drawingColor = DrawingOutlineColorDefault;
  Color backgroundColor = BackgroundColorDefault;
};

}  // namespace kastrell
