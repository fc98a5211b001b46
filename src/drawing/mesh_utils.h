#pragma once

#include "engine/core/vectors.h"
#include "engine/gfx/mesh.h"

/// Builders of flat meshes: quads, and strips whose vertices come in pairs.
namespace kastrell::MeshUtils {

inline constexpr Vec3 normal2D{0, 0, -1};

/// A quad of `baseSize` about `pos`, turned by `rot` degrees.
struct Quad {
  Vec3 pos{0};
  float rot = 0;
  Vec3 baseSize{1, 1, 0};
  Vec2 uv00{0};
  Vec2 uv11{1};
};

/// The rotation about z, and about y, by the nearest whole degree.
Quat GetQuaternionEuler(float degrees);
Quat GetQuaternionEulerXZ(float degrees);

Mesh CreateEmptyMesh();
/// A mesh with room for that many quads.
Mesh CreateEmptyMeshArrays(int quadCount);
Mesh CreateMesh(const Quad& quad);
/// Corners are named after their texture coordinates.
Mesh CreateMesh(Vec3 pos01, Vec3 pos00, Vec3 pos10, Vec3 pos11);
Mesh CreateMeshQuad(float size);
Mesh CreateLineMesh(Vec3 pointA, Vec3 pointB, float width, Vec3 normal = normal2D);

void AddToMesh(Mesh& mesh, const Quad& quad);
/// These two overwrite the quad at `index`, in the XY and in the XZ plane.
void AddToMeshArrays(Mesh& mesh, int index, const Quad& quad);
void AddToMeshArraysXZ(Mesh& mesh, int index, const Quad& quad);
void SetVertexPosition(Mesh& mesh, int index, Vec3 position);

/// Appends a pair of vertices across the strip's direction, and spreads V over its new length.
void AddLinePoint(Mesh& mesh, Vec3 pointB, float width);
void AddLinePoint(Mesh& mesh, Vec3 pointB, Vec3 normal, float width);
void AddLinePoint(Mesh& mesh, Vec3 pointB, Vec3 pointBforward, Vec3 normal, float width);
void AddLinePointForward(Mesh& mesh, Vec3 pointB, Vec3 pointBforward, float width);

}  // namespace kastrell::MeshUtils
