#pragma once

#include "engine/core/object.h"

namespace kastrell {

/// The layers panel on the right of the editor, in its touch or its desktop form. Returns the part
/// that the layers-window setting shows and hides.
Object& AddLayersWindow(Object& hud, bool isTouch);

}  // namespace kastrell
