/*
 * Gives access to files under the data folder by relative path: listing, deleting, reading,
 * writing and PNG conversion. Every access to the disk goes through FullPath, which refuses a path
 * that climbs out before the system sees it; Exists tests the path first and so answers false
 * instead of throwing. Bytes are read by ReadFile and written by SafeWriter, and the PNG functions
 * only add decoding and encoding to ReadBytes and WriteBytes.
 */
#include "engine/store/data_files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/errors.h"
#include "engine/core/png.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "engine/store/safe_writer.h"

namespace kastrell::DataFiles {
namespace {

namespace fs = std::filesystem;

// Compares whole components, so "a..b" passes while "a/../b" is refused even though it would end
// inside. A NUL is refused because C calls such as unlink stop at it and would act on a shorter
// path.
bool StaysInside(std::string_view path) {
  if (path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
  return std::ranges::none_of(fs::path(path), [](const fs::path& part) { return part == ".."; });
}

fs::file_type TypeOf(std::string_view path) {
  std::error_code ignored;
  return StaysInside(path) ? fs::status(FullPath(path), ignored).type() : fs::file_type::none;
}

}  // namespace

std::string FullPath(std::string_view path) {
  if (!StaysInside(path)) {
    throw FileError(FileError::Kind::InvalidArgument,
                    fmt::format("{} is not a path in the data folder", path));
  }
  return fmt::format("{}/{}", Folders::Data(), path);
}

bool Exists(std::string_view path) { return TypeOf(path) == fs::file_type::regular; }

std::vector<std::string> List(std::string_view directory) {
  std::vector<std::string> names;
  std::error_code error;
  // A failure to open or advance sets `error` and leaves an end iterator, so the loop simply stops
  // and the error is looked at afterwards.
  for (fs::directory_iterator entry(FullPath(directory), error); entry != fs::directory_iterator();
       entry.increment(error)) {
    std::error_code ignored;
    const std::string name = entry->path().filename();
    if (entry->is_regular_file(ignored) && !SafeWriter::IsTemporaryName(name))
      names.push_back(name);
  }
  if (error && error != std::errc::no_such_file_or_directory) {
    ThrowFileError("list", directory, error);
  }
  std::ranges::sort(names);
  return names;
}

void Delete(std::string_view path) {
  if (unlink(FullPath(path).c_str()) != 0 && errno != ENOENT) ThrowFileError("delete", path);
}

std::chrono::system_clock::time_point LastWriteTime(std::string_view path) {
  std::error_code error;
  const auto time = fs::last_write_time(FullPath(path), error);
  if (error) ThrowFileError("read", path, error);
  // The file clock may count from another epoch than the system clock, so the time has to be
  // converted, not just recast.
  return std::chrono::file_clock::to_sys(time);
}

std::string ReadBytes(std::string_view path) { return ReadFile(FullPath(path)); }

void WriteBytes(std::string_view path, std::string_view bytes) {
  // What could not be read back must not replace what can.
  if (bytes.size() > maxFileSize) {
    ThrowFileError("write", path, std::make_error_code(std::errc::file_too_large));
  }
  SafeWriter::Write(FullPath(path), bytes);
}

Bitmap LoadPng(std::string_view path) { return DecodePng(ReadBytes(path)); }

Bitmap LoadPng(std::string_view path, size_t largestArea) {
  return DecodePng(ReadBytes(path), largestArea);
}

void SavePng(std::string_view path, const Bitmap& bitmap, bool withAlpha) {
  WriteBytes(path, EncodePng(bitmap, withAlpha));
}

}  // namespace kastrell::DataFiles
