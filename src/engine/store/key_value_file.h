#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/store/json.h"

namespace kastrell {

/// A versioned JSON object in the data folder. It is read once and changed in memory; nothing
/// reaches the disk before Save. Failures throw FileError.
///
/// A value is a bool, int, float, std::string, Color, std::vector<Color>, StringList or
/// std::optional<StringList>, or raw JSON.
class KeyValueFile {
 public:
  using StringList = std::vector<std::string>;

  /// Reads the file, which must exist.
  [[nodiscard]] static KeyValueFile Load(std::string path);
  /// The same, but a missing file counts as empty.
  [[nodiscard]] static KeyValueFile Open(std::string path);
  /// The same, but a damaged file counts as empty too, and Save replaces it.
  [[nodiscard]] static KeyValueFile OpenOrFresh(std::string path);
  /// Empty, whatever is on the disk.
  [[nodiscard]] static KeyValueFile Fresh(std::string path);

  KeyValueFile(KeyValueFile&&) noexcept;
  KeyValueFile& operator=(KeyValueFile&&) noexcept;
  ~KeyValueFile();

  [[nodiscard]] bool Has(std::string_view key) const;

  /// A missing key is an error of kind InvalidArgument, a value of another type is Malformed.
  template <class T>
  [[nodiscard]] T Get(std::string_view key) const;
  /// `fallback` stands in for a missing key only.
  template <class T>
  [[nodiscard]] T Get(std::string_view key, T fallback) const {
    return Has(key) ? Get<T>(key) : fallback;
  }
  [[nodiscard]] const Json& GetJson(std::string_view key) const;

  /// A number that is not finite is an error of kind InvalidArgument.
  template <class T>
  void Set(std::string_view key, const T& value);
  void SetJson(std::string_view key, Json value);
  void Remove(std::string_view key);

  void Save() const;

 private:
  explicit KeyValueFile(std::string path);

  std::string path;
  std::unique_ptr<Json> values;
};

}  // namespace kastrell
