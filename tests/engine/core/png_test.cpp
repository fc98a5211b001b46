/*
 * Encodes small bitmaps to PNG and back, and checks that unusable input ends in a FileError.
 */
#include "engine/core/png.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "support/printers.h"

namespace kastrell {
namespace {

TEST(PngTest, RoundTripsWithAndWithoutAlpha) {
  Bitmap bitmap = Bitmap::Filled({3, 2}, Color::Rgb(0x102030));
  bitmap.Set(2, 0, Color::Rgb(0xff8000, 0.4f));
  EXPECT_EQ(DecodePng(EncodePng(bitmap, true)), bitmap);

  // Without alpha the 0.4 is dropped and the colour kept in full, not blended with a background.
  const Bitmap opaque = DecodePng(EncodePng(bitmap, false));
  EXPECT_EQ(opaque.At(2, 0), Color::Rgb(0xff8000));
  EXPECT_EQ(opaque.At(2, 1), Color::Rgb(0x102030));
}

TEST(PngTest, RefusesDamagedOversizedAndEmptyPictures) {
  const std::string good = EncodePng(Bitmap::Filled({8, 8}, Color::white), true);
  const std::string tooWide = EncodePng(Bitmap::Filled({20000, 1}, Color::white), true);
  // The 45 bytes keep the PNG signature and header but not the whole picture.
  for (const std::string& bytes :
       {std::string(), std::string("not a picture"), good.substr(0, 45), tooWide}) {
    EXPECT_THROW((void)DecodePng(bytes), FileError) << bytes.size() << " bytes";
  }
  EXPECT_THROW((void)EncodePng({}, true), FileError);
}

}  // namespace
}  // namespace kastrell
