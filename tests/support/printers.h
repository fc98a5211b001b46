#pragma once

#include <ostream>

#include "engine/core/color.h"
#include "engine/core/transform.h"

namespace kastrell {

/// Makes failed expectations about colours readable.
void PrintTo(const Color& color, std::ostream* out);
/// And about placements.
void PrintTo(const Placement& placement, std::ostream* out);

}  // namespace kastrell
