/*
 * Draws glyphs through a cache of their images. Draw snaps the pen to the pixel grid and turns
 * size and position into a key, Find rasterizes what is not cached yet, and Reserve hands out room
 * in rows, called shelves. When the texture is full, Reserve replaces it and forgets all slots.
 */
#include "engine/gfx/text/glyph_atlas.h"

#include <algorithm>

#include "engine/gfx/painter.h"

namespace kastrell {
namespace {

constexpr int side = 1024;
constexpr int gutter = 1;  ///< Keeps a stretched glyph from sampling its neighbours.
constexpr float steps = 4;
constexpr float largestSize = 384;  ///< Beyond this, glyphs are stretched.
/// Larger text is spaced evenly enough on whole pixels, and takes a quarter of the room.
constexpr float largestShiftedSize = 32;

}  // namespace

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
  // The shift fits in 2 bits and the size, at most 384 * 4 = 1536, in the 12 above them, so the
  // fields do not overlap. Hinting is left to the equality test.
  return std::hash<const Font*>{}(key.font) ^ (key.glyph << 14 | key.size << 2 | key.shift);
}

void GlyphAtlas::Draw(Painter& painter, const Font& font, std::uint32_t glyph, Vec2 pen,
                      const Look& look) {
  const float size = std::min(look.size, largestSize);
  const float stretch = look.zoom * look.size / size;
  float shift = 0;
  // Only unstretched glyphs are snapped. A pen at x 10.3 rounds to 10.25, giving pixel 10 and a
  // shift of 0.25, which is 1 in the key.
  if (stretch == 1) {
    const float x =
        size > largestShiftedSize ? std::round(pen.x) : std::round(pen.x * steps) / steps;
    pen = {std::floor(x), std::round(pen.y)};
    shift = x - pen.x;
  }
  const Slot slot = Find({&font, glyph, static_cast<int>(std::lround(size * steps)),
                          static_cast<int>(shift * steps), look.isHinted});
  // Blank glyphs such as spaces, and those too big for the texture, have an empty slot.
  if (slot.size.x == 0) return;
  painter.DrawGlyph(Rect::FromSize(pen + Vec2(slot.offset) * stretch, Vec2(slot.size) * stretch),
                    texture, slot.topLeft, slot.size, look.color);
}

GlyphAtlas::Slot GlyphAtlas::Find(const Key& key) {
  if (const auto found = slots.find(key); found != slots.end()) return found->second;

  const GlyphImage image = key.font->Rasterize(key.glyph, static_cast<float>(key.size) / steps,
                                               static_cast<float>(key.shift) / steps, key.isHinted);
  const IVec2 size = image.bitmap.size;
  Slot slot;
  if (!image.bitmap.IsEmpty() && std::max(size.x, size.y) + gutter <= side) {
    // Reserve may clear the slots and change the texture, so the upload and the insertion come
    // after it.
    slot = {Reserve(size + gutter), size, image.lowerLeft};
    texture->Update(slot.topLeft, image.bitmap);
  }
  return slots[key] = slot;
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
  // Starts a new shelf below the tallest glyph of this one: at (1000, 40) with height 20, a width
  // of 30 does not fit in 1024 and moves on to (0, 60).
  if (nextFree.x + size.x > side) nextFree = {0, nextFree.y + std::exchange(shelfHeight, 0)};
  // Also creates the first texture. Find has made sure that the size fits into an empty one.
  if (!texture || nextFree.y + size.y > side) {
    Bitmap empty{IVec2(side), std::vector<std::uint8_t>(std::size_t{side} * side * 4)};
    texture = std::make_shared<Texture>(std::move(empty), Texture::Mipmaps::No);
    slots.clear();
    nextFree = IVec2(0);
    shelfHeight = 0;
  }
  shelfHeight = std::max(shelfHeight, size.y);
  return std::exchange(nextFree, nextFree + IVec2(size.x, 0));
}

}  // namespace kastrell
