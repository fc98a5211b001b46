/*
 * Reads a whole regular file into a string and turns system errors into FileError. ReadFile opens
 * the file, checks its type and size, then reads; each system call that fails ends in
 * ThrowFileError, which gets the kind from KindOf.
 */
#include "engine/store/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/core/errors.h"
#include "engine/store/file_descriptor.h"

namespace kastrell {
namespace {

FileError::Kind KindOf(std::error_code error) {
  switch (error.value()) {
    case EACCES:
    case EROFS:
      return FileError::Kind::AccessDenied;
    case EPERM:
      return FileError::Kind::Security;
    case EINVAL:
    case ENAMETOOLONG:
      return FileError::Kind::InvalidArgument;
    default:
      return FileError::Kind::InputOutput;
  }
}

}  // namespace

std::string ReadFile(const std::string& path) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  // The status comes from the open descriptor, not the path, so it describes the very file that is
  // read.
  if (!file.IsOpen() || fstat(file.Number(), &status) != 0) ThrowFileError("read", path);
  if (!S_ISREG(status.st_mode)) {
    throw FileError(FileError::Kind::InputOutput, path + " is not a file");
  }
  if (std::cmp_greater(status.st_size, maxFileSize)) {
    throw FileError(FileError::Kind::Malformed, path + " is too large");
  }

  std::string bytes(status.st_size, '\0');
  size_t filled = 0;
  // One read may return less than was asked for, so the next goes on at `filled`. If the file has
  // shrunk, read gives 0 and the string is cut to what arrived: of 100 expected bytes with 60
  // present, 60 are returned.
  while (filled < bytes.size()) {
    const ssize_t count =
        TEMP_FAILURE_RETRY(read(file.Number(), &bytes[filled], bytes.size() - filled));
    if (count < 0) ThrowFileError("read", path);
    if (count == 0) bytes.resize(filled);
    filled += count;
  }
  return bytes;
}

void ThrowFileError(std::string_view action, std::string_view path, std::error_code error) {
  throw FileError(KindOf(error), fmt::format("Cannot {} {}: {}", action, path, error.message()));
}

void ThrowFileError(std::string_view action, std::string_view path) {
  // Callers must come here before another call can change errno.
  ThrowFileError(action, path, {errno, std::generic_category()});
}

}  // namespace kastrell
