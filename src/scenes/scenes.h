#pragma once

namespace kastrell {

/// Makes the main menu, the editor and the saved-builds screen known to the SceneManager,
/// provides the outside services that they start, and reads the stored settings.
void RegisterScenes();

}  // namespace kastrell
