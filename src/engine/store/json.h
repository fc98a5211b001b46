#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

#include "engine/core/color.h"

namespace kastrell {

/// Keeps keys in the order they were written. Include <nlohmann/json.hpp> to work with one.
using Json = nlohmann::ordered_json;

/// Throws a FileError of kind Malformed for bad syntax, absurd nesting or a number out of range.
[[nodiscard]] Json ParseJson(std::string_view text);

/// Copying and writing JSON recurse, so endless nesting would overflow the stack. Throws a
/// FileError of kind Malformed for nesting beyond 256 levels.
void RequireSensibleNesting(std::string_view text);

/// Throws a FileError of kind Malformed for anything but a number that fits a float.
[[nodiscard]] float ToFloat(const Json& json);

// A colour is stored as [r, g, b, a]. The JSON library finds these two by their names.
void to_json(Json& json, const Color& color);
void from_json(const Json& json, Color& color);

}  // namespace kastrell
