#pragma once

#include "scenes/editor/editor_layout.h"

namespace kastrell {

/// The header's camera button, and the one that takes the picture.
void AddScreenshotButton(EditorLayout& layout);
/// The header's Save button and its dialog.
void AddSaveButton(EditorLayout& layout);
/// The preview cameras and the opening of a chosen build. Add it last: the panels must be
/// listening by the time the build's parts are announced.
void AddBuildStorage();

}  // namespace kastrell
