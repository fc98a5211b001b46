#pragma once

#include "scenes/editor/editor_layout.h"

namespace kastrell {

/// Makes the Add Part button open the part picker, and keeps a placed preset clear of the panels.
void AddPartPicker(EditorLayout& layout);

}  // namespace kastrell
