#pragma once

#include "engine/core/object.h"

namespace kastrell {

/// The header's settings button and the pop-up that it opens.
void AddSettingsButton(Object& header);

}  // namespace kastrell
