#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kastrell {

/// Why no build can have this name, in words for the user. Nothing when one can.
[[nodiscard]] std::optional<std::string> BuildNameProblem(std::string_view name);

// Relative to the data folder.
[[nodiscard]] std::string BuildPath(const std::string& name);
[[nodiscard]] std::string PreviewPath(const std::string& name);

}  // namespace kastrell
