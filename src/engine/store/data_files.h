#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace kastrell {

struct Bitmap;

/// The files of the data folder, by paths relative to it. Failures throw FileError; a path that is
/// absolute or contains ".." is of kind InvalidArgument.
namespace DataFiles {

[[nodiscard]] std::string FullPath(std::string_view path);

/// False, not an error, for a path that is not allowed.
[[nodiscard]] bool Exists(std::string_view path);
/// The names of the files in a folder, sorted, but for those that writes use while they run; none
/// when the folder is missing.
[[nodiscard]] std::vector<std::string> List(std::string_view directory);
/// A missing file is no error.
void Delete(std::string_view path);
[[nodiscard]] std::chrono::system_clock::time_point LastWriteTime(std::string_view path);

[[nodiscard]] std::string ReadBytes(std::string_view path);
void WriteBytes(std::string_view path, std::string_view bytes);
[[nodiscard]] Bitmap LoadPng(std::string_view path);
/// Refuses a picture of more than `largestArea` pixels as damaged, without decoding it.
[[nodiscard]] Bitmap LoadPng(std::string_view path, size_t largestArea);
void SavePng(std::string_view path, const Bitmap& bitmap, bool withAlpha = true);

}  // namespace DataFiles

}  // namespace kastrell
