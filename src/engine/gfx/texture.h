#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/bitmap.h"
#include "engine/gfx/gl_object.h"

namespace kastrell {

/// A picture that can be drawn; always held by a shared_ptr. It reaches the graphics card when it
/// is first drawn. Texture coordinates run from (0, 0) at its lower left to (1, 1).
class Texture {
 public:
  /// `Few` keeps four levels below the picture, for pages of pictures that lie 16 pixels apart.
  enum class Mipmaps : std::uint8_t { No, Yes, Few };

  explicit Texture(Bitmap bitmap, Mipmaps mipmaps = Mipmaps::Yes);
  /// Reads the PNG file on first use. One that cannot be read is logged and shows as nothing.
  static std::shared_ptr<Texture> FromFile(std::string path);

  IVec2 Size() const;
  /// A file texture reads its file for this.
  Bitmap GetBitmap() const;

  /// Overwrites the pixels from `topLeft` on, with rows counted from the top as in a Bitmap. They
  /// reach the graphics card when the texture is next bound, with those of other updates.
  /// Throws std::out_of_range unless the piece fits a texture that was made from a bitmap.
  void Update(IVec2 topLeft, const Bitmap& piece);
  /// Frees a file texture until its next use.
  void Unload();

  /// Changes with the pixels.
  std::uint32_t Revision() const { return revision; }
  /// Makes this the current OpenGL texture.
  void Bind();

 private:
  int LevelsBelow(IVec2 pixels) const;
  void Upload();
  void UploadChangedRows();
  /// Level 0 and those below it; all of each level if `fromRow` is negative, else a band of whole
  /// rows from that one, counted from the bottom.
  static void SendLevels(Bitmap pixels, int fromRow, int levels);

  std::string path;
  Bitmap bitmap;  ///< Empty for a file texture.
  mutable IVec2 size;
  Mipmaps mipmaps;
  std::uint32_t revision = 0;
  /// Rows from the top that have changed since the last upload; empty when first > last.
  int firstChangedRow = 0;
  int lastChangedRow = -1;
  GlObject gl;
};

}  // namespace kastrell
