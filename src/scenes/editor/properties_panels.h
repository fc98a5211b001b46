#pragma once

#include "scenes/editor/editor_layout.h"

namespace kastrell {

/// The bottom panels of the select tool and of the transform tool.
void AddPropertiesPanels(EditorLayout& layout);

}  // namespace kastrell
