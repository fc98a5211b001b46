/*
 * Checks the mesh builders on plain numbers, without an editor. Quads and strips share one layout:
 * vertices are appended, and triangles index into them, so whatever is added later must offset its
 * indices by what is already there.
 */
#include "drawing/mesh_utils.h"

#include "support/matchers.h"

namespace kastrell {
namespace {

using testing::ElementsAre;

TEST(MeshUtilsTest, QuadsAreCentredTurnedAndWoundAsDocumented) {
  const Mesh quad = MeshUtils::CreateMeshQuad(2);
  // The corners run top left, bottom left, bottom right, top right, and both triangles wind
  // clockwise.
  EXPECT_THAT(quad.vertices, ElementsAre(IsAt(-1, 1), IsAt(-1, -1), IsAt(1, -1), IsAt(1, 1)));
  EXPECT_THAT(quad.uv, ElementsAre(Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)));
  EXPECT_THAT(quad.triangles, ElementsAre(0, 3, 1, 1, 3, 2));

  Mesh turned = MeshUtils::CreateEmptyMesh();
  // The default quad only takes up the first 4 vertices and 6 indices, so the next one has to
  // count from 4.
  MeshUtils::AddToMesh(turned, {});
  MeshUtils::AddToMesh(turned, {.pos = {5, 0, 0}, .rot = 90, .baseSize = {4, 2, 0}});
  // The turn is counter-clockwise: the top left corner of a 4 by 2 quad, (-2, 1), becomes (-1,
  // -2), and adding the position (5, 0) gives (4, -2).
  EXPECT_THAT(std::vector(turned.vertices.begin() + 4, turned.vertices.end()),
              ElementsAre(IsAt(4, -2), IsAt(6, -2), IsAt(6, 2), IsAt(4, 2)));
  EXPECT_THAT(std::vector(turned.triangles.begin() + 6, turned.triangles.end()),
              ElementsAre(4, 7, 5, 5, 7, 6));

  const Mesh line = MeshUtils::CreateLineMesh({0, 0, 0}, {4, 0, 0}, 1);
  EXPECT_THAT(line.vertices,
              ElementsAre(IsAt(0, 0.5f), IsAt(0, -0.5f), IsAt(4, 0.5f), IsAt(4, -0.5f)));
  EXPECT_THAT(line.triangles, ElementsAre(0, 2, 1, 1, 2, 3));
}

TEST(MeshUtilsTest, StripPointsLieAcrossTheWayAndSpreadTheTextureByLength) {
  Mesh strip = MeshUtils::CreateMesh(Vec3(0), Vec3(0), Vec3(0), Vec3(0));
  MeshUtils::AddLinePoint(strip, {1, 0, 0}, 0.5f);
  MeshUtils::AddLinePoint(strip, {1, 3, 0}, 0.5f);
  ASSERT_EQ(strip.vertices.size(), 8);
  EXPECT_THAT(strip.vertices[4], IsAt(1, 0.25f));
  EXPECT_THAT(strip.vertices[5], IsAt(1, -0.25f));
  // The new pair 4, 5 is joined to the pair before it, 2, 3, by two triangles.
  EXPECT_THAT(std::vector(strip.triangles.begin() + 6, strip.triangles.begin() + 12),
              ElementsAre(2, 4, 3, 3, 4, 5));
  // Along the first vertices: 0 to (1, 0.25) and then up to the last pair.
  const float first = glm::length(Vec2(1, 0.25f));
  const float total = first + glm::distance(Vec2(1, 0.25f), Vec2(strip.vertices[6]));
  EXPECT_FLOAT_EQ(strip.uv[4].y, first / total);
  EXPECT_EQ(strip.uv[6], Vec2(0, 1));
  EXPECT_EQ(strip.uv[7], Vec2(1, 1));

  // The added point lies where the strip already is, so there is no direction to set the width
  // across, and the total length is zero. The vertices must stay on the point and the texture must
  // read 0, not the NaN of 0 / 0.
  Mesh still = MeshUtils::CreateMesh(Vec3(2), Vec3(2), Vec3(2), Vec3(2));
  MeshUtils::AddLinePoint(still, Vec3(2), 1);
  EXPECT_THAT(still.vertices, testing::Each(IsAt(2, 2)));
  for (const Vec2 uv : still.uv) EXPECT_EQ(uv.y, 0);
}

TEST(MeshUtilsTest, RotationsGoToTheNearestWholeDegreeHalvesToEven) {
  const auto angle = [](Quat turn) { return ToEuler(turn).z; };
  // 2.5 and 3.5 both lie halfway and go to the even neighbours 2 and 4; -1.4 becomes -1, which is
  // read back as 359.
  EXPECT_NEAR(angle(MeshUtils::GetQuaternionEuler(2.5f)), 2, 1e-3f);
  EXPECT_NEAR(angle(MeshUtils::GetQuaternionEuler(3.5f)), 4, 1e-3f);
  EXPECT_NEAR(angle(MeshUtils::GetQuaternionEuler(-1.4f)), 359, 1e-3f);
}

}  // namespace
}  // namespace kastrell
