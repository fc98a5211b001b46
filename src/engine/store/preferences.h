#pragma once

#include <string>
#include <string_view>

/// Small values that outlast a run. Every change is saved at once. A damaged store counts as empty,
/// and a change that cannot be saved is logged as a warning and lasts until the run ends.
namespace kastrell::Preferences {

[[nodiscard]] bool HasKey(std::string_view key);
[[nodiscard]] int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
[[nodiscard]] std::string GetString(std::string_view key, const std::string& fallback = {});
void SetString(std::string_view key, const std::string& value);
void DeleteKey(std::string_view key);

}  // namespace kastrell::Preferences
