#include "engine/gfx/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/guarded.h"
#include "engine/core/png.h"
#include "engine/gfx/gl_pixels.h"
#include "engine/store/files.h"

namespace kastrell {

Texture::Texture(Bitmap bitmap, Mipmaps mipmaps)
    : bitmap(std::move(bitmap)), size(this->bitmap.size), mipmaps(mipmaps) {}

std::shared_ptr<Texture> Texture::FromFile(std::string path) {
  auto texture = std::make_shared<Texture>(Bitmap{});
  texture->path = std::move(path);
  return texture;
}

IVec2 Texture::Size() const { return size == IVec2(0) ? GetBitmap().size : size; }

Bitmap Texture::GetBitmap() const {
  if (path.empty()) return bitmap;
  Bitmap loaded = Bitmap::Filled({1, 1}, Color::clear);
  Guarded([&] { loaded = DecodePng(ReadFile(path)); });
  size = loaded.size;
  return loaded;
}

void Texture::Update(IVec2 topLeft, const Bitmap& piece) {
  if (piece.IsEmpty()) return;
  const IVec2 end = topLeft + piece.size;
  if (topLeft.x < 0 || topLeft.y < 0 || end.x > bitmap.size.x || end.y > bitmap.size.y) {
    throw std::out_of_range("A piece does not fit its texture");
  }
  for (int y = 0; y < piece.size.y; ++y) {
    std::copy_n(&piece.rgba[piece.Offset(0, y)], piece.Offset(0, 1),
                &bitmap.rgba[bitmap.Offset(topLeft.x, topLeft.y + y)]);
  }
  ++revision;
  if (!gl) return;
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, size.y - end.y, piece.size.x, piece.size.y, GL_RGBA,
                  GL_UNSIGNED_BYTE, ToGlPixels(piece).rgba.data());
  if (mipmaps == Mipmaps::Yes) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Unload() {
  if (!path.empty()) gl = {};
}

void Texture::Bind() {
  if (gl) return glBindTexture(GL_TEXTURE_2D, gl.Name());

  Bitmap pixels = ToGlPixels(GetBitmap());
  // OpenGL would show a texture without pixels as black.
  if (pixels.IsEmpty()) pixels = Bitmap::Filled({1, 1}, Color::clear);
  const bool hasMipmaps = mipmaps == Mipmaps::Yes;
  gl = GlObject(GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, gl.Name());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.size.x, pixels.size.y, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels.rgba.data());
  if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace kastrell
