/*
 * Names the scene tags as constants, so that code can use them without repeating the text, and
 * offers a test for group objects.
 */
#pragma once

#include <string_view>

#include "engine/core/object.h"

/// The scene tags that have a fixed meaning.
namespace kastrell::Tags {

inline constexpr std::string_view part = "Part";
inline constexpr std::string_view partContainer = "PartContainer";
inline constexpr std::string_view group = "Group";
inline constexpr std::string_view untagged = "Untagged";
inline constexpr std::string_view weaponBody = "WeaponBody";
inline constexpr std::string_view partMenu = "PartMenu";
inline constexpr std::string_view partMenuPreview = "PartMenuPreview";
inline constexpr std::string_view partMenuPreviewText = "PartMenuPreviewText";
inline constexpr std::string_view colorPicker = "ColorPicker";
inline constexpr std::string_view layerGridUI = "LayerGridUI";

// Null counts as no group, so callers can pass the parent of a root object unchecked.
inline bool IsGroup(const Object* object) { return object && object->Tag() == group; }

}  // namespace kastrell::Tags
