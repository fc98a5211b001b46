#pragma once

#include <cstdint>
#include <optional>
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

  /// Frames the selection where `camera` shows it now, as the settings ask. Nothing is done when
  /// neither the selection, the shapes and places of things nor the view have changed since.
  void Place(const Camera& camera);
  void Clear();
  /// In screen pixels.
  const std::vector<Rect>& Frames() const { return frames; }

  void Draw(Painter& painter, const Rect& area, float scale) override;

 private:
  /// What the frames were placed from.
  struct Basis {
    std::uint64_t shapes = 0;
    std::uint64_t selection = 0;
    Vec2 origin{0};  ///< Where the view shows the world's origin and a point one unit off it.
    Vec2 unit{0};
    bool isShown = false;

    bool operator==(const Basis&) const = default;
  };

  static Basis BasisNow(const Camera& camera);

  std::vector<Rect> frames;
  std::optional<Basis> placedFrom;
};

}  // namespace kastrell
