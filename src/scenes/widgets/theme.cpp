/*
 * Turns a colour role into a colour of the present palette and keeps painted graphics in step when
 * the palette changes. ColorOf asks ThemeManager for the palette and the dark flag at each call
 * and caches nothing. Themed remembers the roles it was given and colours its graphic at once; on
 * OnThemeChanged it sets the same roles again, which looks their colours up anew.
 */
#include "scenes/widgets/theme.h"

#include "engine/ui/image.h"
#include "engine/ui/tones.h"
#include "model/theme_manager.h"

namespace kastrell {

Color ColorOf(Role role) {
  const ThemePalette& palette = ThemeManager::Instance().Palette();
  const bool isDark = ThemeManager::Instance().IsDarkTheme();
  switch (role) {
    case Role::Clear:
      return Color::clear;
    case Role::Panel:
      return palette.primary;
    case Role::Header:
      return palette.header;
    case Role::HeaderText:
      return palette.headerText;
    case Role::Text:
      return palette.toggleText;
    case Role::SoftText:
      return palette.secondary;
    case Role::FaintText:
      return isDark ? tones::midGrey : tones::lightFaintText;
    case Role::Icon:
      return isDark ? Color::white : palette.tertiary;
    case Role::Control:
      return palette.toggleBackground;
    case Role::Field:
      return isDark ? palette.header : tones::paleField;
    case Role::Outline:
      return palette.toggleBorder;
    case Role::Line:
      return isDark ? palette.quaternary : palette.border;
    case Role::LayerRow:
      return palette.layerObject;
    case Role::Thumbnail:
      // Taken from the light palette in both themes, so the ground behind a picture stays the same
      // when the theme changes.
      return ThemeManager::Light.header;
    case Role::Backdrop:
      return isDark ? palette.header : tones::paleField;
    // The light palette's own active colour is too pale to carry white text.
    case Role::Accent:
      return tones::accent;
    case Role::OnAccent:
      return Color::white;
    case Role::Danger:
      return tones::danger;
    case Role::PanelEdge:
      return isDark ? Color::clear : palette.border;
    // Plainly not the selection's blue, on either canvas.
    case Role::HoveredBox:
      return palette.secondary.WithAlpha(0.8f);
    case Role::Selection:
      return tones::selection;
    case Role::Shadow:
      return tones::panelShadow;
  }
  // Reached only by a value that is no enumerator, such as one cast from an integer.
  return Color::clear;
}

Themed::Themed(Graphic& graphic) : graphic(graphic) {
  // Not left to waking: an element that has never been shown must follow the palette too.
  ThemeManager::Instance().OnThemeChanged.Subscribe(*this, &Themed::Apply);
}

void Themed::SetRole(Role value) {
  role = value;
  graphic->color = ColorOf(value);
}

void Themed::SetBorderRole(Role value) {
  borderRole = value;
  // An element without an Image keeps the role but shows nothing of it; Apply tries again at the
  // next palette change.
  if (auto* image = Get<Image>()) image->borderColor = ColorOf(value);
}

void Themed::Apply() {
  // A role that was never set is skipped: a graphic given only a border role keeps its own colour.
  if (role) SetRole(*role);
  if (borderRole) SetBorderRole(*borderRole);
}

}  // namespace kastrell
