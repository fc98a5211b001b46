/*
 * Converts colours to and from hex text.
 */
#include "engine/core/color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace kastrell {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  const bool isShort = text.size() == 3 || text.size() == 4;
  if (!isShort && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = isShort ? 1 : 2;
  // Alpha keeps this 1 when the text has only three channels.
  Vec4 channels(1);
  for (int i = 0; !text.empty(); ++i, text.remove_prefix(digits)) {
    unsigned value = 0;
    const char* end = text.data() + digits;
    // Parsing must use up every digit of the channel; "1G" stops after the 1 and is refused.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    // Times 17 doubles a digit: 8 becomes 136, which is 0x88.
    channels[i] = static_cast<float>(isShort ? value * 17 : value) / 255;
  }
  return FromVec4(channels);
}

std::string Color::ToHex() const {
  // Clamped first, so 1.5 gives FF rather than three digits.
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace kastrell
