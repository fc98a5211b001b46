/*
 * Holds a JSON object in memory, loads and saves it as a file in the data folder, and converts its
 * values to and from C++ types. Fresh starts with just the format version, Load replaces that with
 * the file's content, and Open and OpenOrFresh choose between the two. Get passes through GetJson
 * and FromJson, Set through ToJson and SetJson, so missing keys and numbers that are not finite
 * are each caught in one place.
 */
#include "engine/store/key_value_file.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "engine/core/errors.h"
#include "engine/store/data_files.h"

namespace kastrell {
namespace {

constexpr const char* versionKey = "formatVersion";
constexpr int formatVersion = 1;

using OptionalList = std::optional<KeyValueFile::StringList>;

// JSON cannot express NaN or infinity: the library would write null, and the number would be gone
// at the next load. Arrays and objects are searched at every level.
bool HasOnlyFiniteNumbers(const Json& json) {
  if (json.is_structured()) return std::all_of(json.begin(), json.end(), HasOnlyFiniteNumbers);
  return !json.is_number_float() || std::isfinite(json.get<double>());
}

// The library's own conversion would turn 2.7 into the int 2 without complaint, so int and float
// have stricter versions below.
template <class T>
T FromJson(const Json& json) {
  return json.get<T>();
}

template <>
float FromJson(const Json& json) {
  return ToFloat(json);
}

template <>
int FromJson(const Json& json) {
  // The two conversions differ when the number does not fit: 4294967296 stays itself as a double
  // but becomes 0 as an int. 2.0 is refused as well, since it is stored as a float.
  if (json.is_number_integer() && json.get<double>() == json.get<int>()) return json.get<int>();
  throw FileError(FileError::Kind::Malformed, "A whole number was expected");
}

template <>
OptionalList FromJson(const Json& json) {
  // Null stands for no list, which keeps it apart from an empty one, stored as []. ToJson writes
  // the same form.
  return json.is_null() ? OptionalList() : json.get<KeyValueFile::StringList>();
}

template <class T>
Json ToJson(const T& value) {
  return value;
}

Json ToJson(const OptionalList& list) { return list ? Json(*list) : Json(); }

}  // namespace

KeyValueFile::KeyValueFile(std::string path)
    : path(std::move(path)), values(std::make_unique<Json>()) {
  (*values)[versionKey] = formatVersion;
}

// Defaulted here, where Json is complete: unique_ptr must be able to destroy it, and the header
// has only a forward declaration.
KeyValueFile::KeyValueFile(KeyValueFile&&) noexcept = default;
KeyValueFile& KeyValueFile::operator=(KeyValueFile&&) noexcept = default;
KeyValueFile::~KeyValueFile() = default;

KeyValueFile KeyValueFile::Load(std::string path) {
  KeyValueFile file(std::move(path));
  *file.values = ParseJson(DataFiles::ReadBytes(file.path));
  if (!file.values->is_object()) {
    throw FileError(FileError::Kind::Malformed, file.path + " is not a key/value file");
  }
  // A file without a version passes, because the fallback is the current one.
  if (file.Get(versionKey, formatVersion) != formatVersion) {
    throw FileError(FileError::Kind::Malformed, file.path + " has an unknown format version");
  }
  return file;
}

KeyValueFile KeyValueFile::Open(std::string path) {
  // A file that cannot be looked at is not missing: saving over it would lose its keys.
  std::error_code ignored;
  // If a folder on the way may not be searched, the type is none, not not_found, so Load runs and
  // reports the failure.
  const bool isMissing = std::filesystem::status(DataFiles::FullPath(path), ignored).type() ==
                         std::filesystem::file_type::not_found;
  return isMissing ? Fresh(std::move(path)) : Load(std::move(path));
}

KeyValueFile KeyValueFile::OpenOrFresh(std::string path) {
  try {
    // Passes a copy, as the handler below still needs the path.
    return Open(path);
  } catch (const FileError& error) {
    // A file that could not be read may be intact, so its error goes on to the caller and no fresh
    // object takes its place.
    if (error.kind != FileError::Kind::Malformed) throw;
    return Fresh(std::move(path));
  }
}

KeyValueFile KeyValueFile::Fresh(std::string path) { return KeyValueFile(std::move(path)); }

bool KeyValueFile::Has(std::string_view key) const { return values->contains(std::string(key)); }

const Json& KeyValueFile::GetJson(std::string_view key) const {
  const auto found = values->find(std::string(key));
  if (found == values->end()) {
    throw FileError(FileError::Kind::InvalidArgument,
                    fmt::format("{} has no key \"{}\"", path, key));
  }
  return *found;
}

template <class T>
T KeyValueFile::Get(std::string_view key) const {
  // Stays outside the try, so that a missing key keeps its own kind and is not reported as
  // Malformed.
  const Json& json = GetJson(key);
  try {
    return FromJson<T>(json);
  } catch (const std::exception& error) {
    throw FileError(FileError::Kind::Malformed,
                    fmt::format("\"{}\" in {}: {}", key, path, error.what()));
  }
}

template <class T>
void KeyValueFile::Set(std::string_view key, const T& value) {
  SetJson(key, ToJson(value));
}

void KeyValueFile::SetJson(std::string_view key, Json value) {
  if (!HasOnlyFiniteNumbers(value)) {
    throw FileError(FileError::Kind::InvalidArgument,
                    fmt::format("\"{}\" holds a number that is not finite", key));
  }
  (*values)[std::string(key)] = std::move(value);
}

void KeyValueFile::Remove(std::string_view key) { values->erase(std::string(key)); }

void KeyValueFile::Save() const {
  // With `replace`, invalid UTF-8 in a string is written as U+FFFD; the default handler would
  // throw and nothing would be saved.
  DataFiles::WriteBytes(path, values->dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

// The templates are defined in this file, so other files can link only to the types instantiated
// here. A new value type needs a line below.
#define VALUE_TYPE(T)                                      \
  template T KeyValueFile::Get<T>(std::string_view) const; \
  template void KeyValueFile::Set<T>(std::string_view, const T&)
VALUE_TYPE(bool);
VALUE_TYPE(int);
VALUE_TYPE(float);
VALUE_TYPE(std::string);
VALUE_TYPE(Color);
VALUE_TYPE(std::vector<Color>);
VALUE_TYPE(KeyValueFile::StringList);
VALUE_TYPE(OptionalList);

}  // namespace kastrell
