/*
 * Builds each drawing variant on a bare object, outside the toolbar, and makes the same
 * three-sided stroke with all of them. One probe pixel per variant must be white before the stroke
 * and black after it. The resizing variant draws nothing and is tested apart, by the scale it
 * leaves.
 */
#include "drawing/shape_entries.h"
#include "drawing/variants/draw_mesh.h"
#include "drawing/variants/draw_spline_shape.h"
#include "drawing/variants/draw_spline_shape_rect.h"
#include "drawing/variants/filled_circle_drawer.h"
#include "drawing/variants/filled_circle_drawer_2d.h"
#include "drawing/variants/free_draw_line.h"
#include "drawing/variants/free_draw_line_new.h"
#include "drawing/variants/resize_with_drag.h"
#include "engine/input/box_collider.h"
#include "support/editor_fixture.h"
#include "support/matchers.h"

namespace kastrell {
namespace {

class VariantsTest : public EditorFixture {
 protected:
  /// Strokes from (0, 4) to the right, down and back to the left.
  void DrawThreeSides() {
    Press(ToScreen({0, 4}));
    // The last point stops at x = 1, and nothing runs back up to the press, so the left side stays
    // open.
    for (const Vec2 point : {Vec2(0, 4), Vec2(4, 4), Vec2(8, 4), Vec2(8, -4), Vec2(1, -4)})
      MoveMouse(ToScreen(point));
    Release();
  }

  const MaterialPtr ink = std::make_shared<Material>(Material{.color = Color::black});
};

TEST_F(VariantsTest, EachLeavesItsMarkOnTheCanvas) {
  struct Case {
    const char* name;
    std::function<void(Object&)> build;
    Vec2 inked;
  };
  // Where the probe lies depends on what the variant makes of the stroke: line variants are probed
  // on the path, as at (6, 4) or (8, 0), and the spline shape inside it, at (5, 1).
  const std::vector<Case> cases = {
      {"FreeDrawLine",
       [](Object& tool) {
         tool.Add<LineRenderer>();
         tool.Add<FreeDrawLine>().IsDrawing = true;
       },
       {6, 4}},
      {"FreeDrawLineNew",
       [&](Object& tool) {
         tool.Add<LineRenderer>().SetSharedMaterial(ink);
         tool.Add<FreeDrawLineNew>();
       },
       {8, 0}},
      {"DrawMesh",
       [](Object& tool) {
         auto& mesh = tool.Add<DrawMesh>();
         mesh.meshTemplate = ShapeEntry(ShapeKind::FreeDraw).partTemplate;
         mesh.SetColor(Color::black);
       },
       {6, 4}},
      {"DrawSplineShape",
       [&](Object& tool) { tool.Add<DrawSplineShape>().fillMaterial = ink; },
       {5, 1}},
      {"DrawSplineShapeRect",
       [&](Object& tool) {
         auto& rectangle = tool.Add<DrawSplineShapeRect>();
         rectangle.DrawRectSplineShape = {"Rectangle", [](Object&) {}};
         rectangle.fillMaterial = ink;
       },
       {0.5f, 1}},
      {"FilledCircleDrawer", [](Object& tool) { tool.Add<FilledCircleDrawer>(); }, {-5, 2}},
      {"FilledCircleDrawer2D",
       [](Object& tool) { tool.Add<FilledCircleDrawer2D>().textureSize = 64; },
       {8, -4}},
  };
  for (const auto& [name, build, inked] : cases) {
    // Loading the scene again removes the marks of the variant before, which could otherwise
    // blacken the next probe.
    LoadScene("WeaponBuildScene");
    const Object& tool = Template{name, build}.Instantiate();
    Step();
    // The last component is taken to be the drawer, so a build function that needs a LineRenderer
    // has to add it first.
    tool.GetAll<Component>().back()->SetEnabled(true);
    // Proves that the black found later comes from the stroke and not from building the tool.
    EXPECT_EQ(Pixel(ToScreen(inked)), Color::white) << name;
    DrawThreeSides();
    EXPECT_EQ(Pixel(ToScreen(inked)), Color::black) << name;
  }
}

TEST_F(VariantsTest, ResizeWithDragScalesByThePointersDistance) {
  Object& box = Object::Create("Box");
  box.Add<BoxCollider>(Vec2(0), Vec2(4));
  box.Add<ResizeWithDrag>();
  Drag(ToScreen({1, 3}), ToScreen({2, 9}));
  // The axes scale separately, by how far the pointer is from the box's origin: 2 / 1 across and 9
  // / 3 up.
  EXPECT_THAT(box.transform.LocalScale(), IsAt(2, 3));
}

}  // namespace

}  // namespace kastrell
