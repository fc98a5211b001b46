/*
 * Keeps a picture as a bitmap or a file path and makes its OpenGL texture at the first Bind.
 * Update writes into the bitmap and widens a band of changed rows, which the next Bind sends
 * through UploadChangedRows. Both ways of uploading end in SendLevels, which makes each smaller
 * level from the one before. Unload drops the OpenGL texture of a file picture, so that the next
 * Bind reads the file again.
 */
#include "engine/gfx/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/guarded.h"
#include "engine/core/png.h"
#include "engine/gfx/gl_pixels.h"
#include "engine/store/files.h"

namespace kastrell {

// The size comes from the member, since the parameter has been moved from. This relies on bitmap
// being declared before size.
Texture::Texture(Bitmap bitmap, Mipmaps mipmaps)
    : bitmap(std::move(bitmap)), size(this->bitmap.size), mipmaps(mipmaps) {}

std::shared_ptr<Texture> Texture::FromFile(std::string path) {
  auto texture = std::make_shared<Texture>(Bitmap{});
  texture->path = std::move(path);
  return texture;
}

// A zero size means that the file has not been read yet. GetBitmap stores the size, so later calls
// need no reading.
IVec2 Texture::Size() const { return size == IVec2(0) ? GetBitmap().size : size; }

Bitmap Texture::GetBitmap() const {
  if (path.empty()) return bitmap;
  // This clear pixel remains if reading fails, and the size then becomes 1 by 1.
  Bitmap loaded = Bitmap::Filled({1, 1}, Color::clear);
  Guarded([&] { loaded = DecodePng(ReadFile(path)); });
  size = loaded.size;
  return loaded;
}

void Texture::Update(IVec2 topLeft, const Bitmap& piece) {
  if (piece.IsEmpty()) return;
  const IVec2 end = topLeft + piece.size;
  // Checked before the first copy, so a throw leaves the pixels as they were. A file texture's own
  // bitmap is empty, so no piece fits it.
  if (topLeft.x < 0 || topLeft.y < 0 || end.x > bitmap.size.x || end.y > bitmap.size.y) {
    throw std::out_of_range("A piece does not fit its texture");
  }
  for (int y = 0; y < piece.size.y; ++y) {
    std::copy_n(&piece.rgba[piece.Offset(0, y)], piece.Offset(0, 1),
                &bitmap.rgba[bitmap.Offset(topLeft.x, topLeft.y + y)]);
  }
  ++revision;
  // One range covers all updates: rows 2 to 3 and then 10 to 11 make 2 to 11.
  const bool hadChanges = firstChangedRow <= lastChangedRow;
  firstChangedRow = hadChanges ? std::min(firstChangedRow, topLeft.y) : topLeft.y;
  lastChangedRow = hadChanges ? std::max(lastChangedRow, end.y - 1) : end.y - 1;
}

void Texture::Unload() {
  if (!path.empty()) gl = {};
}

void Texture::Bind() {
  if (!gl) return Upload();
  glBindTexture(GL_TEXTURE_2D, gl.Name());
  UploadChangedRows();
}

int Texture::LevelsBelow(IVec2 pixels) const {
  if (mipmaps == Mipmaps::No) return 0;
  // Counts the halvings that bring the longer side to 1: 256 by 64 gives 8, which Few cuts to 4.
  int levels = 0;
  while (std::max(pixels.x, pixels.y) >> (levels + 1) > 0) ++levels;
  return mipmaps == Mipmaps::Few ? std::min(levels, 4) : levels;
}

void Texture::Upload() {
  Bitmap pixels = ToGlPixels(GetBitmap());
  // OpenGL would show a texture without pixels as black.
  if (pixels.IsEmpty()) pixels = Bitmap::Filled({1, 1}, Color::clear);
  const int levels = LevelsBelow(pixels.size);
  gl = GlObject(GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, gl.Name());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps == Mipmaps::No ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  // Without this limit OpenGL expects levels down to 1 by 1, and a texture that stops earlier
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SendLevels(std::move(pixels), -1, levels);
  lastChangedRow = firstChangedRow - 1;
}

/// Whole rows, which keeps the copy simple; pages change seldom. The band grows to whole blocks of
/// the coarsest level, so that its levels can be made from it alone.
void Texture::UploadChangedRows() {
  if (firstChangedRow > lastChangedRow) return;
  // With four levels the block is 16, so changed rows 20 to 37 grow to the band from 16 up to, but
  // not including, 48.
  const int block = 1 << LevelsBelow(size);
  if (size.x % block != 0 || size.y % block != 0) return Upload();
  const int top = firstChangedRow / block * block;
  const int bottom = std::min(size.y, (lastChangedRow + block) / block * block);
  Bitmap band{{size.x, bottom - top}, {}};
  band.rgba.assign(bitmap.rgba.begin() + static_cast<std::ptrdiff_t>(bitmap.Offset(0, top)),
                   bitmap.rgba.begin() + static_cast<std::ptrdiff_t>(bitmap.Offset(0, bottom)));
  SendLevels(ToGlPixels(std::move(band)), size.y - bottom, LevelsBelow(size));
  lastChangedRow = firstChangedRow - 1;
}

/// Made here rather than by OpenGL, whose software renderer takes a tenth of a second to prepare
/// for its first mipmaps of each kind of texture.
void Texture::SendLevels(Bitmap pixels, int fromRow, int levels) {
  for (int level = 0;; ++level) {
    if (fromRow < 0) {
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.size.x, pixels.size.y, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, pixels.rgba.data());
    } else {
      // The shift loses nothing, as the band starts on a multiple of the block.
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, fromRow >> level, pixels.size.x, pixels.size.y,
                      GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    }
    if (level == levels) return;
    pixels = HalvedGlPixels(pixels);
  }
}

}  // namespace kastrell
