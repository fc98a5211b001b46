#pragma once

namespace kastrell {

struct EditorLayout;

/// Adds the header's home button, title and version, the frame rate and the ad wrapper.
void AddShell(EditorLayout& layout);

}  // namespace kastrell
