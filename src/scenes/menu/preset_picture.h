#pragma once

#include <vector>

#include "engine/gfx/material.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/graphic.h"

namespace kastrell {

/// Shows an assembly of parts as large as fits its element, without placing any of them.
class PresetPicture final : public Graphic {
 public:
  /// In front of those added before. `position` is in world units; `material` may be null.
  void AddPart(const Sprite& sprite, Vec2 position, MaterialPtr material);

  void Draw(Painter& painter, const Rect& area, float scale) override;

 private:
  struct Piece {
    Sprite sprite;
    Rect place;
    MaterialPtr material;
  };

  std::vector<Piece> pieces;
  Rect bounds;
};

}  // namespace kastrell
