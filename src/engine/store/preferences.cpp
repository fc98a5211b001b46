/*
 * Keeps one key/value file in memory and writes it out after each change. File errors stop here: a
 * failure to open or save is logged, and a getter that meets one returns its fallback. All access
 * goes through File, so reads see a change even if saving it failed.
 */
#include "engine/store/preferences.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/store/key_value_file.h"

namespace kastrell::Preferences {
namespace {

constexpr const char* fileName = "preferences.json";

struct Store final : Service<Store> {
  Store() {
    try {
      file = KeyValueFile::OpenOrFresh(fileName);
    } catch (const FileError& error) {
      Log::Warning(error.what());
    }
  }

  // This initializer runs before the constructor's body, so an empty store is already in place
  // when opening throws.
  KeyValueFile file = KeyValueFile::Fresh(fileName);
};

KeyValueFile& File() { return Store::Instance().file; }

void Save() {
  try {
    File().Save();
  } catch (const FileError& error) {
    Log::Warning(error.what());
  }
}

template <class T>
T Get(std::string_view key, const T& fallback) {
  try {
    return File().Get(key, fallback);
  } catch (const FileError&) {
    // Reached when the key exists but holds another type, such as a text asked for as an int.
    return fallback;
  }
}

}  // namespace

bool HasKey(std::string_view key) { return File().Has(key); }

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

void SetInt(std::string_view key, int value) {
  File().Set(key, value);
  Save();
}

std::string GetString(std::string_view key, const std::string& fallback) {
  return Get(key, fallback);
}

void SetString(std::string_view key, const std::string& value) {
  File().Set(key, value);
  Save();
}

void DeleteKey(std::string_view key) {
  File().Remove(key);
  Save();
}

}  // namespace kastrell::Preferences
