#pragma once

#include "storage/build_record.h"

namespace kastrell {

/// Puts a parsed build on the canvas, in front of what is there. Throws BuildReferenceError,
/// before anything is made, when the catalogue lacks one of its parts or styles.
void RestoreBuild(const BuildRecord& build);

}  // namespace kastrell
