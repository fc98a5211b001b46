#pragma once

namespace kastrell {

/// Makes the main menu, the editor and the saved-builds screen known to the SceneManager, and
/// provides the outside services that they start.
void RegisterScenes();

}  // namespace kastrell
