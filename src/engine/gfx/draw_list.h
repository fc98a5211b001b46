#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/rect.h"
#include "engine/gfx/material.h"
#include "engine/gfx/texture.h"

namespace kastrell {

/// A colour as vertices carry it: premultiplied, a byte a channel, zero being invisible.
using Tint = std::uint32_t;
Tint ToTint(Color color, float opacity = 1);

struct Vertex {
  Vec2 pixel{0};
  Tint tint = 0;
  Vec2 uv{0};
  Vec2 position{0};  ///< These two reach a material's shader in its Surface.
  Vec2 size{0};
};

/// A run of triangles that one draw call takes.
struct Batch {
  std::shared_ptr<Texture> texture;  ///< Null for flat colour.
  std::uint32_t textureRevision = 0;
  std::string shader;
  std::array<Color, 4> palette{};
  Vec4 parameters{0};
  Rect clip;
  std::uint32_t indexCount = 0;

  bool operator==(const Batch&) const = default;
};

/// All that makes up one picture, as triangles in pixels. Recording needs no OpenGL, and two lists
/// can be compared to learn whether they would look alike.
class DrawList {
 public:
  using Index = std::uint32_t;

  IVec2 size{1};
  Color background = Color::black;
  float time = 0;
  Mat4 worldToPixels{1};  ///< For the renderers that add to the list.

  /// Empties the list but keeps its memory.
  void Reset(IVec2 newSize, Color newBackground);
  Rect Bounds() const { return {Vec2(0), size}; }

  /// Chooses how the following triangles look. The texture and the material may be null.
  void Use(const std::shared_ptr<Texture>& texture, const Material* material, const Rect& clip);

  Index NextIndex() const { return static_cast<Index>(vertices.size()); }
  void AddVertex(const Vertex& vertex) { vertices.push_back(vertex); }
  void AddTriangle(Index a, Index b, Index c);
  /// The corners go round.
  void AddQuad(Index a, Index b, Index c, Index d);
  /// Fills the space between two rows of `count` vertices, which start at `a` and `b`.
  void AddBand(Index a, Index b, Index count);
  /// The same for rows that close into rings.
  void AddRing(Index a, Index b, Index count);
  /// Fills the convex outline of `count` vertices.
  void AddFan(Index first, Index count);

  const std::vector<Vertex>& Vertices() const { return vertices; }
  const std::vector<Index>& Indices() const { return indices; }
  const std::vector<Batch>& Batches() const { return batches; }

  /// Leaves out the time, which only some shaders read.
  bool HasSameContent(const DrawList& other) const;

 private:
  std::vector<Vertex> vertices;
  std::vector<Index> indices;
  std::vector<Batch> batches;
};

}  // namespace kastrell
