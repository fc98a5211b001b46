/*
 * Opens one face of a font file twice, with FreeType for drawing glyphs and with HarfBuzz for
 * shaping text, and closes both together. Glyph numbers from the shaper can be passed to Rasterize
 * because both read the same face.
 */
#include "engine/gfx/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace kastrell {
namespace {

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

Bitmap WhiteWithAlpha(const FT_Bitmap& coverage) {
  const std::size_t width = coverage.width;
  Bitmap bitmap;
  bitmap.size = IVec2(coverage.width, coverage.rows);
  bitmap.rgba.assign(width * coverage.rows * 4, 255);
  for (std::size_t y = 0; y < coverage.rows; ++y) {
    // Rows are pitch bytes apart, which may be more than the width.
    const unsigned char* row = coverage.buffer + y * coverage.pitch;
    for (std::size_t x = 0; x < width; ++x) bitmap.rgba[(y * width + x) * 4 + 3] = row[x];
  }
  return bitmap;
}

}  // namespace

std::unique_ptr<Font> Font::Open(FT_Library library, const std::string& path, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), index, &face) != 0) return nullptr;

  hb_blob_t* file = hb_blob_create_from_file(path.c_str());
  hb_face_t* tables = hb_face_create(file, index);
  // HarfBuzz returns an empty object instead of null on failure, so a count of zero reveals an
  // unreadable file.
  const bool canShape = hb_face_get_glyph_count(tables) > 0;
  // From here the Font owns both handles, so a rejected face is closed on return. HarfBuzz counts
  // references, so the two releases below leave the shaper intact.
  std::unique_ptr<Font> font(new Font(face, hb_font_create(tables)));
  hb_face_destroy(tables);
  hb_blob_destroy(file);
  return canShape && FT_IS_SCALABLE(face) ? std::move(font) : nullptr;
}

Font::~Font() {
  hb_font_destroy(shaper);
  FT_Done_Face(face);
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(face, character) != 0; }

float Font::UnitsPerEm() const { return face->units_per_EM; }

GlyphImage Font::Rasterize(std::uint32_t glyph, float size, float shift, bool isHinted) const {
  const FT_Int32 flags = FT_LOAD_NO_BITMAP | (isHinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
  // At 72 dots per inch a point is one pixel. The size stays set on the face, hence it is set for
  // every glyph.
  if (FT_Set_Char_Size(face, 0, ToFixed(size), 72, 72) != 0) return {};
  if (FT_Load_Glyph(face, glyph, flags) != 0) return {};

  FT_GlyphSlot slot = face->glyph;
  FT_Outline_Translate(&slot->outline, ToFixed(shift), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
  // FreeType gives the top edge above the baseline: top 10 with 12 rows puts the lower edge at -2.
  return {WhiteWithAlpha(slot->bitmap),
          {slot->bitmap_left, slot->bitmap_top - static_cast<int>(slot->bitmap.rows)}};
}

}  // namespace kastrell
