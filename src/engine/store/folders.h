#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/service.h"

namespace kastrell {

/// Where the application's files are, as absolute paths without a trailing slash.
class Folders final : public Service<Folders> {
 public:
  struct Paths {
    std::string data;      ///< The user's builds and settings.
    std::string assets;    ///< What ships with the program.
    std::string pictures;  ///< Where exported pictures go.
  };

  explicit Folders(Paths paths) : paths(std::move(paths)) {}

  /// The user's XDG folders, and the assets beside the program or in ../share/kastrell.
  /// Throws FileError when there are no assets.
  static Paths Locate();

  static const std::string& Data() { return Instance().paths.data; }
  static const std::string& Pictures() { return Instance().paths.pictures; }
  /// The full path of an asset such as "parts/stock.png".
  static std::string Asset(std::string_view relativePath);

 private:
  Paths paths;
};

}  // namespace kastrell
