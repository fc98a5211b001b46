#pragma once

namespace kastrell {

/// Makes the objects of the build editor.
void BuildEditorScene();

}  // namespace kastrell
