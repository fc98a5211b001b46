#pragma once

namespace kastrell {

struct EditorLayout;

/// The editor's control, the pointer input and the transform handles.
void AddCanvasInput(EditorLayout& layout);

}  // namespace kastrell
