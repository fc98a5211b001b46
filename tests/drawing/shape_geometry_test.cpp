/*
 * Draws shapes through the toolbar and checks their exact points, transforms and colliders against
 * hand-worked numbers. Outlined shapes store their points and grow their colliders by half the
 * line width on each side; filled shapes store a position and a scale instead. The free-hand
 * stroke stores a mesh that grows while the pointer moves. The drawing width is 0.25 unless a test
 * types another.
 */
#include "drawing_fixture.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/input/box_collider.h"
#include "engine/input/circle_collider.h"
#include "engine/ui/input_field.h"
#include "support/matchers.h"

namespace kastrell {
namespace {

class ShapeGeometryTest : public DrawingFixture {
 protected:
  static Rect HitArea(const SelectableUnit& shape) { return shape.Get<Collider>()->WorldBounds(); }
  static const std::vector<Vec3>& Points(const SelectableUnit& shape) {
    return shape.Get<LineRenderer>()->points;
  }
};

// Matches a Rect by its two corners: the distances of both from the expected ones are added and
// must stay below 0.004 together.
MATCHER_P2(Spans, min, max, "") {
  *result_listener << "which spans (" << arg.min.x << ", " << arg.min.y << ") to (" << arg.max.x
                   << ", " << arg.max.y << ")";
  return glm::distance(arg.min, Vec2(min)) + glm::distance(arg.max, Vec2(max)) < 4e-3f;
}

TEST_F(ShapeGeometryTest, LineAndRectangleRunThroughTheirCornersAndBoxTheirWidth) {
  const SelectableUnit& line = Draw(ShapeKind::Line, {0, 0}, {3, 4});
  EXPECT_THAT(Points(line), testing::ElementsAre(IsAt(0, 0), IsAt(3, 4)));
  // The box is the span of the points plus one width, 3 + 0.25 by 4 + 0.25, centred on the middle
  // of the line.
  EXPECT_THAT(line.Get<BoxCollider>()->Size(), IsAt(3.25f, 4.25f));
  EXPECT_THAT(line.Get<BoxCollider>()->Offset(), IsAt(1.5f, 2));

  const SelectableUnit& rectangle = Draw(ShapeKind::Rectangle, {1, 1}, {4, -1});
  // The corners start at the press and go along the vertical side first. There are only four
  // points, so the last side exists only through the loop flag.
  EXPECT_THAT(Points(rectangle),
              testing::ElementsAre(IsAt(1, 1), IsAt(1, -1), IsAt(4, -1), IsAt(4, 1)));
  EXPECT_TRUE(rectangle.Get<LineRenderer>()->loop);
  EXPECT_THAT(HitArea(rectangle), Spans(Vec2(0.875f, -1.125f), Vec2(4.125f, 1.125f)));

  // A tap leaves a dot as wide as the line, and its box.
  for (const ShapeKind kind : {ShapeKind::Line, ShapeKind::Rectangle}) {
    const SelectableUnit& dot = Tap(kind, {-2, 3});
    EXPECT_THAT(Points(dot), testing::Each(IsAt(-2, 3)));
    EXPECT_THAT(HitArea(dot), Spans(Vec2(-2.125f, 2.875f), Vec2(-1.875f, 3.125f)));
  }
}

TEST_F(ShapeGeometryTest, CircleOutlineStartsAtTheTopAndRunsClockwise) {
  SelectableUnit& circle = Draw(ShapeKind::Circle, {1, 1}, {4, 5});
  const std::vector<Vec3>& points = Points(circle);
  ASSERT_EQ(points.size(), 101);
  EXPECT_THAT(circle.GetTransform().Position(), IsAt(1, 1));
  // The points are relative to the centre, which is the press at (1, 1). Sides 3 and 4 give radius
  // 5, and 25 steps make a quarter turn.
  EXPECT_THAT(points[0], IsAt(0, 5));
  EXPECT_THAT(points[25], IsAt(5, 0));
  EXPECT_THAT(points[50], IsAt(0, -5));
  EXPECT_THAT(points[75], IsAt(-5, 0));
  // The last point lies slightly past the first one, so the two ends of the outline overlap.
  EXPECT_THAT(points[100], IsAt(0.1f, 5));
  EXPECT_FLOAT_EQ(circle.Get<CircleCollider>()->Radius(), 5.125f);

  // Selected, it takes a new width, and its collider grows by half the change.
  SelectOnly({circle});
  Find<InputField>("Line Width").SetText("75");
  // Half of the new width counts: 5 + 0.75 / 2 = 5.375.
  EXPECT_FLOAT_EQ(circle.Get<CircleCollider>()->Radius(), 5.375f);

  // A tapped circle has radius 0, so only half the width is left. The result 0.375 also shows that
  // the width typed for the selected circle now applies to new shapes.
  EXPECT_FLOAT_EQ(Tap(ShapeKind::Circle, {2, 2}).Get<CircleCollider>()->Radius(), 0.375f);
}

TEST_F(ShapeGeometryTest, FilledShapesHangFromThePressAndTheirPicturesFillTheirColliders) {
  struct Case {
    ShapeKind kind;
    Vec2 from, to;
    Vec3 position, scale;
    Rect area;
  };
  // A rectangle stays at its press, and its scale carries the signs of the drag: from (5, 1) to
  // (2, 3) gives -3 and -2. A filled circle uses only the lengths, takes the longer one as
  // diameter and lies right of and below the press, so the drags to (3, -1) and (-3, 1) give the
  // same circle.
  const std::vector<Case> cases = {
      {ShapeKind::RectangleFill, {2, 3}, {5, 1}, {2, 3, 0}, {3, 2, 0}, {{2, 1}, {5, 3}}},
      {ShapeKind::RectangleFill, {5, 1}, {2, 3}, {5, 1, 0}, {-3, -2, 0}, {{2, 1}, {5, 3}}},
      {ShapeKind::CircleFill, {0, 0}, {3, -1}, {1.5f, -0.5f, 0}, {3, 3, 1}, {{0, -2}, {3, 1}}},
      {ShapeKind::CircleFill, {0, 0}, {-3, 1}, {1.5f, -0.5f, 0}, {3, 3, 1}, {{0, -2}, {3, 1}}},
  };
  for (const auto& [kind, from, to, position, scale, area] : cases) {
    SCOPED_TRACE(ShapeEntry(kind).partName + " to " + std::to_string(to.x));
    SelectableUnit& shape = Draw(kind, from, to);
    EXPECT_THAT(shape.GetTransform().Position(), IsAt(position.x, position.y));
    EXPECT_THAT(shape.GetTransform().LocalScale(), IsAt(scale.x, scale.y));
    EXPECT_EQ(shape.GetTransform().LocalScale().z, scale.z);
    EXPECT_THAT(HitArea(shape), Spans(area.min, area.max));

    // Inked just inside the collider's right edge, and not just outside it.
    const Vec2 edge(area.max.x, area.Center().y);
    EXPECT_EQ(Pixel(ToScreen(edge - Vec2(0.1f, 0))), Color::black);
    EXPECT_EQ(Pixel(ToScreen(edge + Vec2(0.1f, 0))), Color::white);
    SelectOnly({shape});
    // Without this, ink of an earlier case could lie under the probes of the next, since the areas
    // repeat.
    Parts().DestroySelectedPart();
    Step();
  }
}

TEST_F(ShapeGeometryTest, TappedFilledShapesAreAUnitAcrossBelowAndRightOfThePress) {
  for (const ShapeKind kind : {ShapeKind::RectangleFill, ShapeKind::CircleFill}) {
    SCOPED_TRACE(ShapeEntry(kind).partName);
    SelectableUnit& shape = Tap(kind, {2, 3});
    // The press is the top left corner: from (2, 3) the unit square runs to (3, 2).
    EXPECT_THAT(HitArea(shape), Spans(Vec2(2, 2), Vec2(3, 3)));
    EXPECT_EQ(Pixel(ToScreen({2.5f, 2.5f})), Color::black);
    SelectOnly({shape});
    Parts().DestroySelectedPart();
    Step();
  }
}

TEST_F(ShapeGeometryTest, FreeHandTapIsAPointAtThePress) {
  const Mesh& mesh = *Tap(ShapeKind::FreeDraw, {2, 1}).Get<MeshRenderer>()->mesh;
  EXPECT_THAT(mesh.vertices, testing::Each(IsAt(2, 1)));
  for (const Vec2 uv : mesh.uv) EXPECT_EQ(uv.y, 0);
  EXPECT_EQ(RowCount(), 1);
}

TEST_F(ShapeGeometryTest, FreeHandOfNoWidthTakesAHundredthAndShowsIt) {
  Find<InputField>("Line Width").SetText("0");
  SelectableUnit& stroke = Draw(ShapeKind::FreeDraw, {0, 0}, {3, 1});
  SelectOnly({stroke});
  // The stroke is drawn at 0.01 instead of 0, which the field shows as 1.
  EXPECT_EQ(Find<InputField>("Line Width").Text(), "1");
}

TEST_F(ShapeGeometryTest, FreeHandAddsAPointOnlyAfterAStepOfMoreThanATenth) {
  Start(ShapeKind::FreeDraw);
  Press(ToScreen({2, 0}));
  // Moves come 0.04 apart. The first one adds a pair at once; after that two moves make 0.08,
  // which is too little, and the third makes 0.12, so a pair is added on every third move.
  for (int i = 1; i <= 20; ++i) MoveMouse(ToScreen({2 + 0.04f * static_cast<float>(i), 0}));
  Release();
  Step();
  const Mesh& mesh = *Newest().Get<MeshRenderer>()->mesh;
  // The starting quad, the pairs at 2.04, 2.16, ... 2.76, and the pointed end at 2.8.
  ASSERT_EQ(mesh.vertices.size(), 2 * (2 + 7 + 1));
  EXPECT_THAT(mesh.vertices[4], IsAt(2.04f, 0.125f));
  EXPECT_THAT(mesh.vertices[6], IsAt(2.16f, 0.125f));
  // The starting quad takes indices 0 to 3, so the seventh pair begins at 4 + 2 * 6 = 16 and the
  // end at 18.
  EXPECT_THAT(mesh.vertices[16], IsAt(2.76f, 0.125f));
  EXPECT_THAT(mesh.vertices[18], IsAt(2.8f, 0));
}

}  // namespace
}  // namespace kastrell
