/*
 * Judges whether a text can name a build and joins a name into the paths of its save file and its
 * preview. The path functions check nothing themselves.
 */
#include "storage/build_name.h"

#include "engine/core/text.h"
#include "model/constants.h"

namespace kastrell {

std::optional<std::string> BuildNameProblem(std::string_view name) {
  if (Trimmed(name).empty()) return "Build name cannot be blank.";
  const std::u32string characters = DecodeUtf8(name);
  // Shown and typed, such a name would become another one.
  if (EncodeUtf8(characters) != name) return "Build name is not valid UTF-8 text.";
  for (const char32_t character : characters) {
    if (character == '/' || character == '\\') return "Build name cannot contain / or \\.";
    // The second range covers DEL at 0x7F and the C1 controls up to 0x9F; 0xA0, the no-break
    // space, is let through.
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) {
      return "Build name cannot contain control characters.";
    }
  }
  return std::nullopt;
}

std::string BuildPath(const std::string& name) {
  return Constants::WeaponBuildSaveDirectory + name + Constants::SaveFileExtention;
}

std::string PreviewPath(const std::string& name) { return name + ".png"; }

}  // namespace kastrell
