/*
 * Turns two independent switches into one theme name, from which the palette in force follows.
 * Turning a switch on names its theme and raises OnThemeChanged; turning one off only stores the
 * flag, so the theme stays as it was.
 */
#include "model/theme_manager.h"

namespace kastrell {

const ThemePalette ThemeManager::Dark = {
    .primary = Color::Rgb(0x2C3642),
    .secondary = Color::Rgb(0xC9D3DF),
    .tertiary = Color::Rgb(0xEBEFF3),
    .quaternary = Color::Rgb(0x526373),
    .uiPanel = Color::Rgb(0x526373),
    .layerObject = Color::Rgb(0x526373),
    .header = Color::Rgb(0x1C232A),
    .headerText = Color::Rgb(0xFFFFFF),
    .toggleText = Color::Rgb(0xFFFFFF),
    .toggleBackground = Color::Rgb(0x374355),
    .toggleBorder = Color::Rgb(0x3D4D65),
    .toggleActive = Color::Rgb(0x0081D5),
    .border = Color::Rgb(0xCED4DA),
    .camera = Color::Rgb(0x526373),
};

const ThemePalette ThemeManager::Light = {
    .primary = Color::Rgb(0xFFFFFF),
    .secondary = Color::Rgb(0x3D4D65),
    .tertiary = Color::Rgb(0x455D73),
    .quaternary = Color::Rgb(0x8BA1B8),
    .uiPanel = Color::Rgb(0xD4D4D4),
    .layerObject = Color::Rgb(0x8BBEBE),
    .header = Color::Rgb(0xEBEFF3),
    .headerText = Color::Rgb(0x3D546C),
    .toggleText = Color::Rgb(0x374355),
    .toggleBackground = Color::Rgb(0xEBEFF3),
    .toggleBorder = Color::Rgb(0xADB9C9),
    .toggleActive = Color::Rgb(0x7EAFEC),
    .border = Color::Rgb(0xCED4DA),
    .camera = Color::Rgb(0xFFFFFF),
};

void ThemeManager::SetIsLightMode(bool value) {
  // The light switch starts out on, so setting it again at first does nothing: the name stays
  // empty, which Palette shows as light.
  if (std::exchange(isLightMode, value) != value && value) SetCurrentThemeType("Light");
}

void ThemeManager::SetIsDarkMode(bool value) {
  if (std::exchange(isDarkMode, value) != value && value) SetCurrentThemeType("Dark");
}

void ThemeManager::SetCurrentThemeType(const std::string& name) {
  if ((name != "Light" && name != "Dark") || name == currentThemeType) return;
  // Stored before the event is raised, so that a listener asking for the palette gets the new one.
  currentThemeType = name;
  OnThemeChanged.Raise({isDarkMode, isLightMode});
}

}  // namespace kastrell
