#pragma once

#include "engine/core/template.h"

namespace kastrell {

/// The pop-up that gives the selection a style.
Template StylePickerTemplate();

}  // namespace kastrell
