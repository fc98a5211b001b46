#pragma once

#include "scenes/editor/editor_layout.h"

namespace kastrell {

/// The drawing toolbar at the top left, with the manager of its tools.
void AddDrawingToolbar(EditorLayout& layout);

}  // namespace kastrell
