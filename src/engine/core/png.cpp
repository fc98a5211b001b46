/*
 * Converts between PNG bytes and RGBA bitmaps with libspng. Decoding sets its limits first, then
 * reads the header, and allocates pixels only once the claimed size is accepted. Encoding writes
 * to a memory buffer and returns a copy of it. Each libspng status passes through Check, which
 * turns a failure into a FileError, while unique_ptr frees the codec on every way out.
 */
#include "engine/core/png.h"

#include <fmt/core.h>
#include <spng.h>

#include <cstdlib>
#include <memory>

#include "engine/core/errors.h"

namespace kastrell {
namespace {

// A few bytes of header must not be able to claim all memory.
constexpr std::uint32_t maxSide = 16384;
// 256 MiB, or 67,108,864 pixels of four bytes, such as 8192 × 8192. The side limit alone would let
// through four times as much.
constexpr size_t maxPixelBytes = 256 << 20;
constexpr size_t maxChunkBytes = 16 << 20;

/// Saving happens within a frame, so speed counts for more than the last few bytes.
constexpr int compressionLevel = 2;

using Codec = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void Check(int status) {
  if (status == SPNG_OK) return;
  throw FileError(FileError::Kind::Malformed,
                  fmt::format("Not a usable PNG picture: {}", spng_strerror(status)));
}

// Copies three bytes of every four, so two pixels shrink from 8 bytes to 6.
std::vector<std::uint8_t> WithoutAlpha(const std::vector<std::uint8_t>& rgba) {
  std::vector<std::uint8_t> rgb(rgba.size() / 4 * 3);
  const std::uint8_t* from = rgba.data();
  for (std::uint8_t *to = rgb.data(), *end = to + rgb.size(); to != end; to += 3, from += 4) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
  }
  return rgb;
}

}  // namespace

Bitmap DecodePng(std::string_view bytes) { return DecodePng(bytes, maxPixelBytes / 4); }

Bitmap DecodePng(std::string_view bytes, size_t largestArea) {
  const Codec codec(spng_ctx_new(0), spng_ctx_free);
  Check(spng_set_image_limits(codec.get(), maxSide, maxSide));
  Check(spng_set_chunk_limits(codec.get(), maxChunkBytes, maxChunkBytes));
  Check(spng_set_png_buffer(codec.get(), bytes.data(), bytes.size()));

  spng_ihdr header{};
  size_t length = 0;
  Check(spng_get_ihdr(codec.get(), &header));
  if (size_t{header.width} * header.height > largestArea) {
    throw FileError(FileError::Kind::Malformed,
                    fmt::format("A picture of {} × {} pixels is larger than expected", header.width,
                                header.height));
  }
  Check(spng_decoded_image_size(codec.get(), SPNG_FMT_RGBA8, &length));
  // Still needed after the area check, because a caller may pass a larger `largestArea`.
  if (length > maxPixelBytes) Check(SPNG_EOVERFLOW);

  Bitmap bitmap{IVec2(header.width, header.height), std::vector<std::uint8_t>(length)};
  // The flag applies a tRNS chunk, so transparency stored outside the pixels reaches the alpha
  // bytes.
  Check(
      spng_decode_image(codec.get(), bitmap.rgba.data(), length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
  return bitmap;
}

std::string EncodePng(const Bitmap& bitmap, bool withAlpha) {
  if (bitmap.IsEmpty()) {
    throw FileError(FileError::Kind::InvalidArgument, "An empty picture cannot be saved");
  }
  const Codec codec(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ihdr header{.width = static_cast<std::uint32_t>(bitmap.size.x),
                   .height = static_cast<std::uint32_t>(bitmap.size.y),
                   .bit_depth = 8,
                   .color_type = SPNG_COLOR_TYPE_TRUECOLOR};
  if (withAlpha) header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  Check(spng_set_ihdr(codec.get(), &header));
  Check(spng_set_option(codec.get(), SPNG_ENCODE_TO_BUFFER, 1));
  Check(spng_set_option(codec.get(), SPNG_IMG_COMPRESSION_LEVEL, compressionLevel));
  Check(spng_set_option(codec.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP));

  // SPNG_FMT_PNG below takes pixels exactly as the header describes them, so alpha must be
  // stripped here when the colour type has none.
  const std::vector<std::uint8_t> pixels = withAlpha ? bitmap.rgba : WithoutAlpha(bitmap.rgba);
  Check(spng_encode_image(codec.get(), pixels.data(), pixels.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE));

  size_t length = 0;
  int status = SPNG_OK;
  // The buffer now belongs to the caller and came from malloc, hence std::free. It is held before
  // the status check, so a throw frees it too.
  const std::unique_ptr<void, decltype(&std::free)> encoded(
      spng_get_png_buffer(codec.get(), &length, &status), std::free);
  Check(status);
  return {static_cast<const char*>(encoded.get()), length};
}

}  // namespace kastrell
