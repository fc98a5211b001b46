#pragma once

#include "scenes/load_build_scene.h"

namespace kastrell {

/// Fills the saved-builds screen with the search box, the list and the preview.
void AddSavedBuildsList(LoadBuildLayout& layout);

}  // namespace kastrell
