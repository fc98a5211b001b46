#pragma once

#include "engine/core/rect.h"

namespace kastrell {

class Camera;
class Collider;

/// The pixels around a collider's bounds.
Rect RendererBoundsInScreenSpace(const Collider& collider, const Camera& camera);

/// Shows, tints and fits the indicator of every selected unit that is not a member of a group.
/// `scaleFactor` is the canvas's pixels per unit.
void PlaceSelectionFrames(const Camera& camera, float scaleFactor);

}  // namespace kastrell
