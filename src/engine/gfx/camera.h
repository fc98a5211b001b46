#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/roster.h"
#include "engine/gfx/render_target.h"

namespace kastrell {

class DrawList;

using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(Layer layer) { return LayerMask{1} << static_cast<int>(layer); }

/// An upright orthographic view of the world, centred on its object. While it runs it is drawn
/// every frame, into its target or else onto the screen.
class Camera final : public Component, public RosterPlace {
 public:
  float orthographicSize = 5;  ///< Half the view's height, in world units.
  Color backgroundColor = Color::black;
  LayerMask layerMask = allLayers;
  std::shared_ptr<RenderTarget> target;

  /// The running camera without a target, or null.
  static Camera* Main();

  /// Of the target, or else of the screen.
  Vec2 PixelSize() const;
  float Aspect() const;
  float PixelsPerUnit() const;
  /// The part of the world in view.
  Rect WorldBounds() const;

  /// The point under a pixel, at z = 0.
  Vec3 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec3 point) const;

  /// Draws the world as it is now into the target, running or not. Does nothing without one.
  void Render() const;
  /// Starts `list` afresh with what the camera sees.
  void Record(DrawList& list) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kastrell
