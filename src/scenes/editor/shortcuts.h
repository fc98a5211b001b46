#pragma once

#include "scenes/editor/editor_layout.h"

namespace kastrell {

/// Binds keys to the tool rail and the properties panel, which must exist by then.
void AddShortcuts(EditorLayout& layout);

}  // namespace kastrell
