#pragma once

#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"

namespace kastrell {

/// Draws a sprite with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
 public:
  Sprite sprite;
  Color color = Color::white;
  /// About the pivot.
  bool FlipX() const { return flipX; }
  bool FlipY() const { return flipY; }
  void SetFlipX(bool value);
  void SetFlipY(bool value);
  /// -1 on a flipped axis, else 1.
  Vec2 FlipSigns() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }

  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  void Mirrored() const;

  bool flipX = false;
  bool flipY = false;
};

}  // namespace kastrell
