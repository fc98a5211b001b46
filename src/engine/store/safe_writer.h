#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace kastrell {

/// Every save goes through here. A file is written under a temporary name, flushed and renamed, so
/// that a failure or a power cut leaves either the old content or the new.
class SafeWriter final : public Service<SafeWriter> {
 public:
  enum class Step : std::uint8_t { Create, Write, Flush, Close, Rename };

  /// Asked before each step. An errno value other than 0 makes that step fail with it.
  std::function<int(Step step, const std::string& path)> injectFault;

  /// Replaces the file at the absolute `path` and makes missing folders. Throws FileError.
  static void Write(const std::string& path, std::string_view bytes);
  /// Removes from the data folder, and from the folders that links in it lead to, what writes that
  /// were killed midway left behind. Files younger than a minute may belong to a write under way
  /// in another run, and stay.
  static void RemoveLeftovers();
  /// Whether a file of this name is one that a write is using, or that a killed one left.
  static bool IsTemporaryName(std::string_view name);
};

}  // namespace kastrell
