#pragma once

#include "engine/core/template.h"

namespace kastrell {

/// The colour pop-up with the user's swatches.
Template ColorPickerTemplate();

}  // namespace kastrell
