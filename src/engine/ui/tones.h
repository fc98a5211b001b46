#pragma once

#include "engine/core/color.h"

/// The colours of the interface that are the same in both palettes, each written once. They sit
/// at the bottom so that the engine's own controls, the panels and the theme all take them from
/// here; what changes with the palette is the theme's.
namespace kastrell::tones {

/// A middle grey, which shows on light and on dark.
inline constexpr Color midGrey = Color::Rgb(0x8BA1B8);
inline constexpr Color accent = Color::Rgb(0x0081D5);
inline constexpr Color textSelection = accent.WithAlpha(0.5f);
/// Behind an open pop-up.
inline constexpr Color backdrop = Color::Rgb(0x0A0E13, 0.55f);
inline constexpr Color panelShadow = Color::Rgb(0x0A1420, 0.24f);
/// The transform handles and the selection band.
inline constexpr Color selection = Color::Rgb(0x1AA3FF);
/// The row of a selected part in the layers panel.
inline constexpr Color selectedRow = Color::Rgb(0x4EA14E);
inline constexpr Color danger = Color::Rgb(0xD64545);
/// Fields and backdrops in the light palette.
inline constexpr Color paleField = Color::Rgb(0xF5F7F9);
inline constexpr Color lightFaintText = Color::Rgb(0x64778C);
/// The darker squares behind a colour that can be seen through.
inline constexpr Color checker = Color::Rgb(0xC3C8CE);
inline constexpr Color swatchRim = Color::Rgb(0x808080, 0.3f);

}  // namespace kastrell::tones
