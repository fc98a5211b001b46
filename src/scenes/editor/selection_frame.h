/*
 * Declares the step that adds the selection frame to the hud.
 */
#pragma once

#include "scenes/editor/editor_layout.h"

namespace kastrell {

void AddSelectionFrame(EditorLayout& layout);

}  // namespace kastrell
