/*
 * Works out where the data, assets and pictures are from the environment, the user's XDG settings
 * and the place of the executable. Locate gathers the three paths, and Asset joins a relative path
 * to the assets folder that the instance holds.
 */
#include "engine/store/folders.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/errors.h"

namespace kastrell {
namespace {

namespace fs = std::filesystem;

// An unset or empty HOME falls back to the working directory, and a relative one is made absolute,
// so what is built on it is absolute too.
fs::path Home() {
  const char* home = std::getenv("HOME");
  return home && *home ? fs::absolute(home) : fs::current_path();
}

// The XDG specification has relative values ignored, so they get the default as an unset variable
// does.
fs::path XdgFolder(const char* variable, const char* defaultInHome) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? fs::path(value) : Home() / defaultInHome;
}

/// The folder's name follows the user's language, so it has to be looked up, unless the
/// environment names it as it does the other XDG folders.
fs::path PicturesFolder() {
  if (const char* value = std::getenv("XDG_PICTURES_DIR"); value && *value == '/') return value;
  constexpr std::string_view setting = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view inHome = "$HOME/";
  std::ifstream settings(XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(settings, line);) {
    // With HOME=/home/me, the line XDG_PICTURES_DIR="$HOME/Bilder" leaves $HOME/Bilder as the
    // value and gives /home/me/Bilder. If the settings file cannot be opened, the loop does not
    // run and the default below applies.
    if (!line.starts_with(setting) || !line.ends_with('"')) continue;
    const std::string value = line.substr(setting.size(), line.size() - setting.size() - 1);
    if (value.starts_with(inHome)) return Home() / value.substr(inHome.size());
    if (value.starts_with('/')) return value;
  }
  return Home() / "Pictures";
}

fs::path AssetFolder() {
  // This link names the running program, so the result does not depend on the working directory.
  // For /opt/k/bin/app the candidates are /opt/k/bin/assets, tried first, and
  // /opt/k/share/kastrell.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = programFolder / "assets";
  const fs::path installed = programFolder.parent_path() / "share/kastrell";
  for (const fs::path& folder : {beside, installed}) {
    std::error_code ignored;
    if (fs::is_directory(folder / "catalogue", ignored)) return folder;
  }
  throw FileError(
      FileError::Kind::InputOutput,
      fmt::format("The assets are neither in {} nor in {}", beside.string(), installed.string()));
}

}  // namespace

Folders::Paths Folders::Locate() {
  return {XdgFolder("XDG_DATA_HOME", ".local/share") / "kastrell", AssetFolder(), PicturesFolder()};
}

std::string Folders::Asset(std::string_view relativePath) {
  return fmt::format("{}/{}", Instance().paths.assets, relativePath);
}

}  // namespace kastrell
