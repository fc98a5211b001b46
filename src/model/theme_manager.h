#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/service.h"

namespace kastrell {

/// The colour of each role in the interface.
struct ThemePalette {
  Color primary, secondary, tertiary, quaternary;
  Color uiPanel, layerObject;
  Color header, headerText;
  Color toggleText, toggleBackground, toggleBorder, toggleActive;
  Color border, camera;
};

/// The light and the dark palette, and which of them is in force.
class ThemeManager final : public Service<ThemeManager> {
 public:
  /// The switches as they stand. On the way from dark to light both are on: ask Palette instead.
  struct OnThemeChangedArgs {
    bool isDarkMode;
    bool isLightMode;
  };

  static const ThemePalette Dark;
  static const ThemePalette Light;

  Event<const OnThemeChangedArgs&> OnThemeChanged;

  /// The palette of the theme that was switched on last.
  const ThemePalette& Palette() const { return IsDarkTheme() ? Dark : Light; }
  bool IsDarkTheme() const { return currentThemeType == "Dark"; }

  bool IsLightMode() const { return isLightMode; }
  void SetIsLightMode(bool value);
  bool IsDarkMode() const { return isDarkMode; }
  void SetIsDarkMode(bool value);

  /// "Light", "Dark", or empty before the first change. Other names are ignored.
  const std::string& CurrentThemeType() const { return currentThemeType; }
  void SetCurrentThemeType(const std::string& name);

 private:
  std::string currentThemeType;
  bool isLightMode = true;
  bool isDarkMode = false;
};

}  // namespace kastrell
