#pragma once

#include "storage/build_record.h"

namespace kastrell {

/// Describes the registry's objects and their groups, and changes nothing on the canvas.
[[nodiscard]] BuildRecord CaptureBuild();

}  // namespace kastrell
