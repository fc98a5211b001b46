#pragma once

#include <cstdint>

namespace kastrell {

/// A weight of the text font, or the icon font.
enum class FontWeight : std::uint8_t { Regular, Medium, SemiBold, Bold, Icons };

enum class TextAlign : std::uint8_t { Left, Center, Right };

/// The share of the spare room that lies left of a line.
constexpr float ShareBefore(TextAlign align) {
  if (align == TextAlign::Center) return 0.5f;
  return align == TextAlign::Right ? 1 : 0;
}

/// What becomes of a line that is wider than its room.
enum class TextOverflow : std::uint8_t { Visible, Wrap, Ellipsis };

struct TextStyle {
  float size = 14;  ///< Height of the em.
  FontWeight weight = FontWeight::Regular;
  TextAlign align = TextAlign::Left;
  TextOverflow overflow = TextOverflow::Ellipsis;
  int maxLines = 0;  ///< When above 0, the last line allowed ends in an ellipsis if more follows.

  /// From interface units to pixels.
  TextStyle Scaled(float factor) const {
    return {size * factor, weight, align, overflow, maxLines};
  }

  bool operator==(const TextStyle&) const = default;
};

}  // namespace kastrell
