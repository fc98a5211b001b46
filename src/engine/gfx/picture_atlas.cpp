#include "engine/gfx/picture_atlas.h"

#include <algorithm>

namespace kastrell {
namespace {

int RoundedUp(int value, int step) { return (value + step - 1) / step * step; }

}  // namespace

PictureSource PictureAtlas::SourceFor(const Sprite& sprite, float pixelsPerUnit,
                                      const Material* material) {
  if (!sprite.distant || !(pixelsPerUnit <= Sprite::distantPixelsPerUnit)) return {sprite.texture};
  // Styles read beyond the picture's edges, so a styled sprite keeps a texture of its own.
  if (material && !material->shader.empty()) return {sprite.distant};
  PictureSource source = Find(sprite.distant);
  return source.texture ? source : PictureSource{sprite.distant};
}

PictureSource PictureAtlas::Find(const std::shared_ptr<Texture>& picture) {
  if (!picture) return {};
  if (const auto found = placed.find(picture); found != placed.end()) return found->second;
  // A picture that cannot be held is remembered too, so that it is not read again.
  return placed[picture] = Add(picture->GetBitmap());
}

PictureSource PictureAtlas::Add(const Bitmap& picture) {
  const IVec2 size = picture.size;
  if (picture.IsEmpty() || size.x > pageSide - 2 * gap || size.y > pageSide - 2 * gap) return {};
  const IVec2 topLeft = Reserve(size);
  const std::shared_ptr<Texture>& page = pages.back().texture;
  page->Update(topLeft, picture);
  // Texture coordinates count rows from the bottom.
  const Vec2 min(topLeft.x, pageSide - topLeft.y - size.y);
  return {page, Rect{min / float{pageSide}, (min + Vec2(size)) / float{pageSide}}};
}

IVec2 PictureAtlas::Reserve(IVec2 size) {
  const IVec2 cell(RoundedUp(size.x, gap), RoundedUp(size.y, gap));
  if (!pages.empty()) {
    Page& page = pages.back();
    if (page.cursor.x + cell.x + gap > pageSide) {
      page.cursor = {gap, page.cursor.y + page.shelfHeight + gap};
      page.shelfHeight = 0;
    }
  }
  if (pages.empty() || pages.back().cursor.y + cell.y + gap > pageSide) {
    pages.push_back({std::make_shared<Texture>(Bitmap::Filled(IVec2(pageSide), Color::clear),
                                               Texture::Mipmaps::Few)});
  }
  Page& page = pages.back();
  const IVec2 topLeft = page.cursor;
  page.cursor.x += cell.x + gap;
  page.shelfHeight = std::max(page.shelfHeight, cell.y);
  return topLeft;
}

}  // namespace kastrell
