#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace kastrell {

/// A white glyph whose alpha is its coverage.
struct GlyphImage {
  Bitmap bitmap;
  IVec2 lowerLeft{0};  ///< From the pen's place on the baseline.
};

/// One face of an outline font file.
class Font {
 public:
  /// Null when the file holds no such face.
  static std::unique_ptr<Font> Open(FT_LibraryRec_* library, const std::string& path, int index);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  bool Has(char32_t character) const;
  /// Measures in font units, without hinting, so that a text is equally wide at every scale.
  hb_font_t* Shaper() const { return shaper; }
  float UnitsPerEm() const;

  /// `shift` moves the outline right by a fraction of a pixel.
  GlyphImage Rasterize(std::uint32_t glyph, float size, float shift, bool isHinted) const;

 private:
  Font(FT_FaceRec_* face, hb_font_t* shaper) : face(face), shaper(shaper) {}

  FT_FaceRec_* face;
  hb_font_t* shaper;
};

}  // namespace kastrell
