/*
 * Parses JSON text and converts single values, reporting unusable data as a Malformed FileError.
 * Nesting is checked on the raw text before the parser builds anything, and colours are read
 * through ToFloat, so each channel has to fit a float.
 */
#include "engine/store/json.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/core/errors.h"

namespace kastrell {
namespace {

constexpr int maxDepth = 256;

// Brackets inside strings do not count, and bad syntax is left to the parser. 256 open brackets
// pass; the 257th ends the scan.
bool IsNestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool isInString = false;
  for (size_t i = 0; i < text.size() && depth <= maxDepth; ++i) {
    const char c = text[i];
    if (c == '"') {
      isInString = !isInString;
    } else if (isInString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return depth > maxDepth;
}

}  // namespace

void RequireSensibleNesting(std::string_view text) {
  if (IsNestedTooDeeply(text)) {
    throw FileError(FileError::Kind::Malformed, "The data is nested too deeply");
  }
}

Json ParseJson(std::string_view text) {
  RequireSensibleNesting(text);
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw FileError(FileError::Kind::Malformed, error.what());
  }
}

float ToFloat(const Json& json) {
  // The range is tested as a double, before narrowing: 1e39 is refused, and so is NaN, for which
  // the comparison is false.
  if (json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max()) {
    return json.get<float>();
  }
  throw FileError(FileError::Kind::Malformed, "A number was expected");
}

void to_json(Json& json, const Color& color) { json = {color.r, color.g, color.b, color.a}; }

void from_json(const Json& json, Color& color) {
  if (!json.is_array() || json.size() != 4) {
    throw FileError(FileError::Kind::Malformed, "A colour was expected");
  }
  color = {ToFloat(json[0]), ToFloat(json[1]), ToFloat(json[2]), ToFloat(json[3])};
}

}  // namespace kastrell
