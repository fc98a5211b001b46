#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/service.h"
#include "engine/gfx/text/font.h"
#include "engine/gfx/texture.h"

namespace kastrell {

class Painter;

/// Keeps drawn glyphs in one texture, each at the size it is shown in. A full texture is given up
/// for an empty one, which bounds the memory; what has been painted keeps the old one alive.
class GlyphAtlas final : public Service<GlyphAtlas> {
 public:
  struct Look {
    float size;
    float zoom;  ///< Stretches the glyph of that size.
    bool isHinted;
    Color color;
  };

  void Draw(Painter& painter, const Font& font, std::uint32_t glyph, Vec2 pen, const Look& look);

 private:
  /// Size and shift are in quarters of a pixel.
  struct Key {
    const Font* font;
    std::uint32_t glyph;
    int size;
    int shift;
    bool isHinted;

    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& key) const;
  };
  struct Slot {
    IVec2 topLeft{0};
    IVec2 size{0};
    IVec2 offset{0};
  };

  Slot Find(const Key& key);
  IVec2 Reserve(IVec2 size);

  std::shared_ptr<Texture> texture;
  std::unordered_map<Key, Slot, Hash> slots;
  IVec2 nextFree{0};
  int shelfHeight = 0;
};

}  // namespace kastrell
