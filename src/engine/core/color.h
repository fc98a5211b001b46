#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/vectors.h"

namespace kastrell {

/// A colour with channels from 0 to 1 and straight (not premultiplied) alpha.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static const Color white;
  static const Color black;
  static const Color clear;

  /// From 0xRRGGBB.
  static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  /// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without a leading '#'.
  static std::optional<Color> FromHex(std::string_view text);
  static constexpr Color FromVec4(Vec4 value) { return {value.r, value.g, value.b, value.a}; }

  /// RRGGBBAA, without a '#'.
  std::string ToHex() const;
  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

inline Color operator*(Color a, Color b) { return Color::FromVec4(a.ToVec4() * b.ToVec4()); }

inline Color Mix(Color from, Color to, float share) {
  return Color::FromVec4(glm::mix(from.ToVec4(), to.ToVec4(), share));
}

}  // namespace kastrell
