#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/service.h"
#include "engine/gfx/material.h"
#include "engine/gfx/sprite.h"

namespace kastrell {

/// Where a sprite's pixels are read from: a texture and the part of it that the picture fills.
struct PictureSource {
  std::shared_ptr<Texture> texture;
  Rect uv{Vec2(0), Vec2(1)};

  /// Texture coordinates within the picture, from (0, 0) to (1, 1), within the texture.
  Vec2 Within(Vec2 pictureUv) const { return uv.min + pictureUv * uv.Size(); }
};

/// Packs the distant pictures of sprites into a few shared pages, so that many small parts are
/// drawn from one texture in one draw call rather than one each.
class PictureAtlas final : public Service<PictureAtlas> {
 public:
  static constexpr int pageSide = 2048;
  /// Between pictures, and the step they are placed on, so that the coarsest mipmap a page keeps
  /// reads nothing of a neighbour.
  static constexpr int gap = 16;

  PictureAtlas() = default;

  /// A sprite shown at more than its distant resolution reads its texture, else its distant
  /// picture: a plain one in an atlas page.
  PictureSource SourceFor(const Sprite& sprite, float pixelsPerUnit, const Material* material);
  /// The page and place of a picture, added on its first call. Null texture when it cannot be
  /// held, being empty or larger than a page.
  PictureSource Find(const std::shared_ptr<Texture>& picture);

  int PageCount() const { return static_cast<int>(pages.size()); }

 private:
  struct Page {
    std::shared_ptr<Texture> texture;
    IVec2 cursor{gap};  ///< Where the next picture of the current shelf goes; y counts down.
    int shelfHeight = 0;
  };

  PictureSource Add(const Bitmap& picture);
  /// The top left of a free place of `size` pixels, in the last page or a new one.
  IVec2 Reserve(IVec2 size);

  std::vector<Page> pages;
  std::unordered_map<std::shared_ptr<Texture>, PictureSource> placed;
};

}  // namespace kastrell
