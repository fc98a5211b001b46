#pragma once

#include <vector>

#include "engine/core/rect.h"
#include "engine/ui/graphic.h"

namespace kastrell {

class Camera;
class Collider;

/// The pixels around a collider's bounds.
Rect RendererBoundsInScreenSpace(const Collider& collider, const Camera& camera);

/// A frame in the selection colour around every selected unit that is not a member of a group,
/// all drawn by this one element, so that selecting many parts adds no element for each.
class SelectionFrames final : public Graphic {
 public:
  float thickness = 2;  ///< In canvas units.

  /// Frames the selection where `camera` shows it now, as the settings ask.
  void Place(const Camera& camera);
  void Clear() { frames.clear(); }
  /// In screen pixels.
  const std::vector<Rect>& Frames() const { return frames; }

  void Draw(Painter& painter, const Rect& area, float scale) override;

 private:
  std::vector<Rect> frames;
};

}  // namespace kastrell
