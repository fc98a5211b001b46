#pragma once

#include "engine/core/object.h"

// What the scenes have in common.
namespace kastrell {

class Button;
class Navigation;
class SceneHandler;

/// A canvas scaled for the platform that the application was built for.
Object& PlatformCanvas(std::string name, int sortOrder);
/// For a scene that is all interface.
void AddBackgroundCamera();
/// The object "SceneHandler", with its hidden loading screen.
SceneHandler& AddSceneHandler();
/// The error window and its reporter. Add it before anything that may fail as it wakes.
void AddErrorWindow();

struct NavigationParts {
  Navigation& navigation;
  Button& homeButton;  ///< For the scene to bind.
};

/// Adds the home button, the scene's title and the version to a row of a header.
NavigationParts AddNavigation(Object& row);

}  // namespace kastrell
