#pragma once

#include "scenes/editor/editor_layout.h"

namespace kastrell {

/// The controller of the transform handles, with their looks and cursors.
void AddTransformHandles(const EditorLayout& layout);

}  // namespace kastrell
