/*
 * Fills the vertex, texture coordinate and index arrays of quads and strips. A quad owns four
 * vertices and six indices, so its index alone tells where it lies; AddToMesh makes room for one
 * more and AddToMeshArrays overwrites one in place. A strip grows by a pair of vertices and six
 * indices for each point, after which its texture is spread anew.
 */
#include "drawing/mesh_utils.h"

#include <array>

namespace kastrell::MeshUtils {
namespace {

using Corners = std::array<Vec3, 4>;

// Points within 1e-5 of each other give a zero vector, since normalizing no length would give NaN;
// a strip's pair then falls on one spot.
Vec3 Direction(Vec3 from, Vec3 to) {
  return glm::distance(from, to) > 1e-5f ? glm::normalize(to - from) : Vec3(0);
}

// Corners come as top left, bottom left, bottom right, top right, and are turned about the quad's
// centre before being moved to it. Index 2 fills vertices 8 to 11 and indices 12 to 17; at()
// throws if the mesh lacks them.
void WriteQuad(Mesh& mesh, int index, const Quad& quad, const Corners& corners, Quat turn) {
  const std::array<Vec2, 4> uv{Vec2(quad.uv00.x, quad.uv11.y), quad.uv00,
                               Vec2(quad.uv11.x, quad.uv00.y), quad.uv11};
  const int first = index * 4;
  for (int i = 0; i < 4; ++i) {
    mesh.vertices.at(first + i) = quad.pos + turn * corners.at(i);
    mesh.uv.at(first + i) = uv.at(i);
  }
  int next = index * 6;
  for (const int corner : {0, 3, 1, 1, 3, 2}) mesh.triangles.at(next++) = first + corner;
}

void Grow(Mesh& mesh, int quadCount) {
  mesh.vertices.resize(mesh.vertices.size() + 4 * quadCount, Vec3(0));
  mesh.uv.resize(mesh.vertices.size(), Vec2(0));
  mesh.triangles.resize(mesh.triangles.size() + 6 * quadCount);
}

// V is the distance run along the even vertices, divided by the total: pairs at 0, 1 and 4 get 0,
// 0.25 and 1. A zero or non-finite total gives 0 throughout.
void SpreadTextureAlongStrip(Mesh& mesh) {
  mesh.uv.resize(mesh.vertices.size());
  float length = 0;
  for (size_t i = 0; i + 1 < mesh.vertices.size(); i += 2) {
    if (i > 0) length += glm::distance(mesh.vertices[i], mesh.vertices[i - 2]);
    mesh.uv[i] = {0, length};
    mesh.uv[i + 1] = {1, length};
  }
  const bool hasLength = length > 0 && std::isfinite(length);
  for (Vec2& uv : mesh.uv) uv.y = hasLength ? uv.y / length : 0;
}

}  // namespace

Quat GetQuaternionEuler(float degrees) { return FromEuler({0, 0, std::nearbyint(degrees)}); }

Quat GetQuaternionEulerXZ(float degrees) { return FromEuler({0, std::nearbyint(degrees), 0}); }

Mesh CreateEmptyMesh() { return {}; }

Mesh CreateEmptyMeshArrays(int quadCount) {
  Mesh mesh;
  Grow(mesh, quadCount);
  return mesh;
}

Mesh CreateMesh(const Quad& quad) {
  Mesh mesh;
  AddToMesh(mesh, quad);
  return mesh;
}

Mesh CreateMesh(Vec3 pos01, Vec3 pos00, Vec3 pos10, Vec3 pos11) {
  // Supplies the indices and texture coordinates, whose order the four positions below must match.
  Mesh mesh = CreateMeshQuad(1);
  mesh.vertices = {pos01, pos00, pos10, pos11};
  return mesh;
}

Mesh CreateMeshQuad(float size) { return CreateMesh(Quad{.baseSize = {size, size, 0}}); }

Mesh CreateLineMesh(Vec3 pointA, Vec3 pointB, float width, Vec3 normal) {
  // With the default normal this points left of the direction: a line from (0, 0) to (4, 0) of
  // width 2 starts with (0, 1) and (0, -1).
  const Vec3 side = glm::cross(Direction(pointA, pointB), normal) * (width / 2);
  return {.vertices = {pointA + side, pointA - side, pointB + side, pointB - side},
          .uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
          .triangles = {0, 2, 1, 1, 2, 3}};
}

void AddToMesh(Mesh& mesh, const Quad& quad) {
  Grow(mesh, 1);
  AddToMeshArrays(mesh, static_cast<int>(mesh.vertices.size()) / 4 - 1, quad);
}

void AddToMeshArrays(Mesh& mesh, int index, const Quad& quad) {
  const Vec3 h = quad.baseSize / 2.f;
  const float z = h.x == h.y ? h.z : 0;  // Only a square lifts all its corners.
  WriteQuad(mesh, index, quad, {Vec3(-h.x, h.y, z), Vec3(-h.x, -h.y, z), Vec3(h.x, -h.y, z), h},
            GetQuaternionEuler(quad.rot));
}

void AddToMeshArraysXZ(Mesh& mesh, int index, const Quad& quad) {
  const Vec3 h = quad.baseSize / 2.f;
  WriteQuad(mesh, index, quad, {Vec3(-h.x, 0, h.z), Vec3(-h.x, 0, -h.z), Vec3(h.x, 0, -h.z), h},
            GetQuaternionEulerXZ(quad.rot));
}

void SetVertexPosition(Mesh& mesh, int index, Vec3 position) { mesh.vertices.at(index) = position; }

void AddLinePoint(Mesh& mesh, Vec3 pointB, float width) {
  AddLinePoint(mesh, pointB, normal2D, width);
}

void AddLinePoint(Mesh& mesh, Vec3 pointB, Vec3 normal, float width) {
  const size_t count = mesh.vertices.size();
  // The strip must already have a pair, or at() throws.
  const Vec3 middle = glm::mix(mesh.vertices.at(count - 2), mesh.vertices.at(count - 1), 0.5f);
  AddLinePoint(mesh, pointB, Direction(middle, pointB), normal, width);
}

void AddLinePoint(Mesh& mesh, Vec3 pointB, Vec3 pointBforward, Vec3 normal, float width) {
  const int first = static_cast<int>(mesh.vertices.size());
  const Vec3 side = glm::cross(pointBforward, normal) * (width / 2);
  mesh.vertices.push_back(pointB + side);
  mesh.vertices.push_back(pointB - side);
  // Joins the new pair to the one before: with first at 4, the triangles are 2, 4, 3 and 3, 4, 5.
  for (const int offset : {-2, 0, -1, -1, 0, 1}) mesh.triangles.push_back(first + offset);
  SpreadTextureAlongStrip(mesh);
}

void AddLinePointForward(Mesh& mesh, Vec3 pointB, Vec3 pointBforward, float width) {
  AddLinePoint(mesh, pointB, pointBforward, normal2D, width);
}

}  // namespace kastrell::MeshUtils
