#pragma once

#include <memory>

#include "engine/core/rect.h"
#include "engine/gfx/texture.h"

namespace kastrell {

/// A picture with a size in the world. It tests false when empty.
struct Sprite {
  /// The resolution of `distant` pictures.
  static constexpr float distantPixelsPerUnit = 32;

  std::shared_ptr<Texture> texture;
  Rect bounds;  ///< World units about the pivot.
  /// The same picture at `distantPixelsPerUnit`, drawn in its place when it is shown that small
  /// or smaller. May be null.
  std::shared_ptr<Texture> distant;

  /// A white rectangle about its centre, to be tinted.
  static Sprite Solid(Vec2 size = Vec2(1)) {
    return {std::make_shared<Texture>(Bitmap::Filled({1, 1}, Color::white)),
            Rect::Around(Vec2(0), size)};
  }

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace kastrell
