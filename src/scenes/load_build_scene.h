#pragma once

#include "engine/core/object.h"

namespace kastrell {

class Label;
class SceneHandler;

/// The frame of the saved-builds screen, for its list to fill.
struct LoadBuildLayout {
  Object& canvas;
  Object& headerRight;  ///< A row at the right end of the header.
  Object& body;         ///< All the room below the header. It has no arrangement.
  Label& versionText;
  SceneHandler& sceneHandler;
};

void BuildLoadBuildScene();

}  // namespace kastrell
