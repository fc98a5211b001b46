/*
 * Changes case and trims by way of code points, decoding first and encoding again at the end, so
 * that characters of several bytes are handled whole. The number parsers are layered:
 * ParsePlainDecimal checks the shape and leaves the conversion to ParseFloat, which trims first.
 */
#include "engine/core/text.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace kastrell {
namespace {

bool IsSpace(char32_t character) {
  const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
  // Tab to carriage return are control characters in Unicode, so the separator categories alone
  // would miss them.
  return (character >= U'\t' && character <= U'\r') || category == UTF8PROC_CATEGORY_ZS ||
         category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         std::ssize(text), &character);
    characters += length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
    // An invalid sequence gives a negative length; stepping over one byte then keeps the loop
    // moving.
    text.remove_prefix(length > 0 ? static_cast<size_t>(length) : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    std::array<utf8proc_uint8_t, 4> buffer{};
    const auto length =
        utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), buffer.data());
    bytes.append(buffer.begin(), buffer.begin() + length);
  }
  return bytes;
}

std::string ToUpper(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  for (char32_t& character : characters) {
    character = static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
  }
  return EncodeUtf8(characters);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view piece) {
  return ToUpper(text).find(ToUpper(piece)) != std::string::npos;
}

std::string Trimmed(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  std::u32string_view kept = characters;
  while (!kept.empty() && IsSpace(kept.front())) kept.remove_prefix(1);
  while (!kept.empty() && IsSpace(kept.back())) kept.remove_suffix(1);
  return EncodeUtf8(kept);
}

std::optional<float> ParseFloat(std::string_view text) {
  std::string number = Trimmed(text);
  // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and is refused
  // rather than read as -5.
  if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);
  float value = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  // Text left over, as in "1.5x", is refused, and so are "inf" and "nan", which from_chars
  // accepts.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<float> ParsePlainDecimal(std::string_view text) {
  std::string_view digits = text;
  if (digits.starts_with('-')) digits.remove_prefix(1);
  // At least one digit is needed, so "-" and "." fail while "-.5" passes.
  const bool isPlain = std::ranges::any_of(digits, IsDigit) &&
                       std::ranges::all_of(digits, [](char c) { return IsDigit(c) || c == '.'; }) &&
                       std::ranges::count(digits, '.') <= 1;
  return isPlain ? ParseFloat(text) : std::nullopt;
}

std::string FormatFixed(float value, int decimals) {
  const double unit = std::pow(10.0, decimals);
  // With 0 decimals, 2.5 becomes 3 and -2.5 becomes -3.
  const double rounded = std::round(value * unit) / unit;
  // Negative zero equals 0, so -0.04 with one decimal gives "0.0", not "-0.0".
  return fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded, decimals);
}

}  // namespace kastrell
