#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace kastrell {

/// No file of ours comes near this, so a larger one is not worth the memory.
inline constexpr size_t maxFileSize = size_t{256} << 20;

/// The bytes of a regular file. Throws FileError.
[[nodiscard]] std::string ReadFile(const std::string& path);

/// Throws the FileError whose kind matches `error`, as "Cannot <action> <path>: <reason>".
[[noreturn]] void ThrowFileError(std::string_view action, std::string_view path,
                                 std::error_code error);

/// The same for the present errno.
[[noreturn]] void ThrowFileError(std::string_view action, std::string_view path);

}  // namespace kastrell
