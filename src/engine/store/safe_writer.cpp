#include "engine/store/safe_writer.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <random>

#include "engine/store/file_descriptor.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"

namespace kastrell {
namespace {

namespace fs = std::filesystem;
using Step = SafeWriter::Step;

bool AreOnOneDevice(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev;
}

constexpr std::string_view temporaryPrefix = ".saving-";
constexpr std::chrono::minutes leftoverAge{1};

/// In the data folder's root where a rename allows it, so that what a crash leaves behind never
/// turns up among the builds.
std::string TemporaryPath(const std::string& folder) {
  const std::string& data = Folders::Data();
  const bool usesRoot = folder.starts_with(data + '/') && AreOnOneDevice(folder, data);
  return fmt::format("{}/{}{:08x}", usesRoot ? data : folder, temporaryPrefix,
                     std::random_device()());
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(file.Number(), bytes.data(), bytes.size()));
    if (count < 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

void RemoveIfLeftover(const fs::directory_entry& entry, fs::file_time_type oldest) {
  std::error_code ignored;
  if (!entry.is_regular_file(ignored) ||
      !SafeWriter::IsTemporaryName(entry.path().filename().native())) {
    return;
  }
  const auto written = entry.last_write_time(ignored);
  if (!ignored && written < oldest) fs::remove(entry.path(), ignored);
}

/// A folder that a link leads to, such as a builds folder on another disk, holds the leftovers of
/// writes into it, but what lies below it is no business of ours.
void RemoveLeftoversOf(const fs::path& linkedFolder, fs::file_time_type oldest) {
  std::error_code error;
  for (fs::directory_iterator entry(linkedFolder, error);
       !error && entry != fs::directory_iterator(); entry.increment(error)) {
    RemoveIfLeftover(*entry, oldest);
  }
}

/// Makes the rename durable. The new file is in place already, so a failure is not worth reporting.
void FlushFolder(const std::string& folder) {
  const FileDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsOpen()) fsync(directory.Number());
}

}  // namespace

void SafeWriter::Write(const std::string& path, std::string_view bytes) {
  const auto may = [&](Step step) {
    const auto& injectFault = Instance().injectFault;
    errno = injectFault ? injectFault(step, path) : 0;
    return errno == 0;
  };

  const std::string folder = fs::path(path).parent_path();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) ThrowFileError("write", path, error);

  const std::string temporary = TemporaryPath(folder);
  constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  FileDescriptor file(may(Step::Create) ? open(temporary.c_str(), flags, 0666) : -1);
  if (!file.IsOpen()) ThrowFileError("write", path);

  const bool isReplaced = may(Step::Write) && WriteAll(file, bytes) &&      //
                          may(Step::Flush) && fsync(file.Number()) == 0 &&  //
                          may(Step::Close) && file.Close() &&               //
                          may(Step::Rename) && rename(temporary.c_str(), path.c_str()) == 0;
  if (!isReplaced) {
    error.assign(errno, std::generic_category());
    unlink(temporary.c_str());
    ThrowFileError("write", path, error);
  }
  FlushFolder(folder);
}

bool SafeWriter::IsTemporaryName(std::string_view name) {
  if (!name.starts_with(temporaryPrefix)) return false;
  name.remove_prefix(temporaryPrefix.size());
  return name.size() == 8 && std::ranges::all_of(name, [](char digit) {
           return std::isdigit(static_cast<unsigned char>(digit)) || (digit >= 'a' && digit <= 'f');
         });
}

void SafeWriter::RemoveLeftovers() {
  const auto oldest = fs::file_time_type::clock::now() - leftoverAge;
  std::error_code error;
  // A write falls back to its own folder when the root is on another device.
  fs::recursive_directory_iterator entry(Folders::Data(),
                                         fs::directory_options::skip_permission_denied, error);
  for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_symlink(ignored) && entry->is_directory(ignored)) {
      RemoveLeftoversOf(entry->path(), oldest);
    } else {
      RemoveIfLeftover(*entry, oldest);
    }
  }
}

}  // namespace kastrell
