#pragma once

#include <optional>
#include <string>
#include <string_view>

// All text is UTF-8. A byte that is not part of a character counts as U+FFFD.
namespace kastrell {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::string ToUpper(std::string_view text);
bool ContainsIgnoringCase(std::string_view text, std::string_view piece);
/// Without white space at either end.
std::string Trimmed(std::string_view text);

/// A finite decimal number with nothing but white space around it.
std::optional<float> ParseFloat(std::string_view text);
/// Only a minus, digits and one point, as a number field shows it: an exponent, a space or a
/// second sign does not count, even where the rest is a number.
std::optional<float> ParsePlainDecimal(std::string_view text);
/// With a fixed number of decimals, halves away from zero, and never a negative zero.
std::string FormatFixed(float value, int decimals);

}  // namespace kastrell
