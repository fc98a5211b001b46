/*
 * Collects triangles into batches that share a texture, clip and material look. Use must come
 * before the first triangle, since AddTriangle counts into the last batch; the other shapes all
 * end in AddTriangle. HasSameContent then compares two recorded lists.
 */
#include "engine/gfx/draw_list.h"

#include <cstring>

#include "engine/core/frame_time.h"

namespace kastrell {
namespace {

/// Also turns NaN into zero.
float Saturated(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

bool HasLook(const Batch& batch, const Material* material) {
  // Without a shader the palette and parameters have no say, so such materials share batches with
  // null.
  if (!material || material->shader.empty()) return batch.shader.empty();
  return batch.shader == material->shader && batch.palette == material->palette &&
         batch.parameters == material->parameters;
}

}  // namespace

Tint ToTint(Color color, float opacity) {
  // Alpha stays unrounded until each channel is scaled. Red at half alpha gives 127.5, so the red
  // and alpha bytes both round to 128 and the tint is 0x80000080.
  const float alpha = Saturated(Saturated(color.a) * opacity) * 255;
  const auto channel = [alpha](float value) {
    return static_cast<Tint>(std::lround(Saturated(value) * alpha));
  };
  return channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 | channel(1) << 24;
}

void DrawList::Reset(IVec2 newSize, Color newBackground) {
  size = newSize;
  background = newBackground;
  time = static_cast<float>(FrameTime::Now());
  vertices.clear();
  indices.clear();
  batches.clear();
}

void DrawList::Use(const std::shared_ptr<Texture>& texture, const Material* material,
                   const Rect& clip) {
  // A look that got no triangles is dropped. Choosing A, then B, then A again with nothing drawn
  // for B carries on A's batch.
  if (!batches.empty() && batches.back().indexCount == 0) batches.pop_back();
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip ||
      !HasLook(batches.back(), material)) {
    Batch& batch = batches.emplace_back(Batch{.texture = texture, .clip = clip});
    if (!HasLook(batch, material)) {
      batch.shader = material->shader;
      batch.palette = material->palette;
      batch.parameters = material->parameters;
    }
  }
  // Set for a reused batch too, so that a texture with a new revision makes the lists differ.
  if (texture) batches.back().textureRevision = texture->Revision();
}

void DrawList::AddTriangle(Index a, Index b, Index c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
  batches.back().indexCount += 3;
}

void DrawList::AddQuad(Index a, Index b, Index c, Index d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void DrawList::AddBand(Index a, Index b, Index count) {
  for (Index i = 1; i < count; ++i) AddQuad(a + i - 1, a + i, b + i, b + i - 1);
}

void DrawList::AddRing(Index a, Index b, Index count) {
  AddBand(a, b, count);
  // The closing quad joins the last pair to the first: four vertices a row make three quads in the
  // band and this fourth.
  AddQuad(a + count - 1, a, b, b + count - 1);
}

void DrawList::AddFan(Index first, Index count) {
  for (Index i = 2; i < count; ++i) AddTriangle(first, first + i - 1, first + i);
}

bool DrawList::HasSameContent(const DrawList& other) const {
  // Vertices are compared as raw bytes, so the struct must have no gaps.
  static_assert(sizeof(Vertex) == 4 * sizeof(Vec2) + sizeof(Tint), "Padding would be compared");
  return size == other.size && background == other.background && batches == other.batches &&
         indices == other.indices && vertices.size() == other.vertices.size() &&
         (vertices.empty() || std::memcmp(vertices.data(), other.vertices.data(),
                                          vertices.size() * sizeof(Vertex)) == 0);
}

}  // namespace kastrell
