#pragma once

#include "engine/core/vectors.h"

namespace kastrell {

/// The smallest window that the interface is laid out for.
inline constexpr IVec2 smallestWindowSize{960, 540};

/// The size a desktop window opens at: the largest 16 : 9 one within four fifths of the display's
/// usable area, so that it looks the same share of any screen, and never below the smallest.
IVec2 OpeningWindowSize(IVec2 usableArea);

}  // namespace kastrell
