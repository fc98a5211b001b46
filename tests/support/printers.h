#pragma once

#include <ostream>

#include "engine/core/color.h"

namespace kastrell {

/// Makes failed expectations about colours readable.
void PrintTo(const Color& color, std::ostream* out);

}  // namespace kastrell
