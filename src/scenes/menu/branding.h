#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/tones.h"

// The look of the front page and the loading screen, which is the same in both palettes.
namespace kastrell::branding {

inline constexpr Color night = Color::Rgb(0x141B22);
inline constexpr Color steel = Color::Rgb(0x5B7186);
inline constexpr Color mist = Color::Rgb(0xB9C7D4);
inline constexpr Color slate = Color::Rgb(0x3B4A5A);
inline constexpr Color blue = tones::accent;

/// One centred line.
Label& AddText(Object& parent, std::string name, std::string text, float size, Color color,
               FontWeight weight = FontWeight::Medium);
/// The application's mark and name, with letters of the given size.
void AddWordmark(Object& parent, float size);

}  // namespace kastrell::branding
