#include "drawing/drawing_settings.h"
#include "drawing/shape_entries.h"
#include "engine/core/world.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/input/collider.h"
#include "engine/ui/input_field.h"
#include "model/constants.h"
#include "model/layer_manager.h"
#include "model/tags.h"
#include "support/editor_fixture.h"
#include "support/matchers.h"

namespace kastrell {
namespace {

class DrawingToolsTest : public EditorFixture {
 protected:
  void Choose(ShapeKind kind) {
    Click("Drawing Tool");
    Step(2);
    Click("Dropdown List/" + ShapeEntry(kind).partName);
  }

  SelectableUnit& Draw(ShapeKind kind, Vec2 from, Vec2 to) {
    Choose(kind);
    Click("Draw");
    Drag(ToScreen(from), ToScreen(to));
    Click("Draw");
    return Newest();
  }

  static size_t RowCount() { return LayerManager::Instance().layerObjects.size(); }
};

TEST_F(DrawingToolsTest, EachToolMakesAVisiblePartWhoseColliderFitsIt) {
  struct Case {
    ShapeKind kind;
    Rect bounds;
    Vec2 inked;
  };
  const std::vector<Case> cases = {
      {ShapeKind::Line, {{0.875f, -3.125f}, {4.125f, 1.125f}}, {2.5f, -1}},
      {ShapeKind::Rectangle, {{0.875f, -3.125f}, {4.125f, 1.125f}}, {2.5f, 1}},
      {ShapeKind::RectangleFill, {{1, -3}, {4, 1}}, {2, -2}},
      {ShapeKind::Circle, {{-4.125f, -4.125f}, {6.125f, 6.125f}}, {6, 1}},
      {ShapeKind::CircleFill, {{0.5f, -3}, {4.5f, 1}}, {2.5f, -1}},
      {ShapeKind::FreeDraw, {{1, -3}, {4, 1}}, {2.5f, -1}},
  };
  for (const auto& [kind, bounds, inked] : cases) {
    SCOPED_TRACE(ShapeEntry(kind).partName);
    SelectableUnit& shape = Draw(kind, {1, 1}, {4, -3});
    const Rect hit = shape.Get<Collider>()->WorldBounds();
    const float slack = kind == ShapeKind::FreeDraw ? 0.2f : 0.01f;
    EXPECT_LT(glm::distance(hit.min, bounds.min) + glm::distance(hit.max, bounds.max), slack * 2);
    EXPECT_EQ(Pixel(ToScreen(inked)), Color::black);
    EXPECT_EQ(RowCount(), 1);

    Click(ToScreen(inked));
    ASSERT_TRUE(Selection().IsSelected(shape));
    Parts().DuplicateSelectedParts();
    Newest().SetTint(Color::Rgb(0xFF0000));
    EXPECT_EQ(Pixel(ToScreen(inked)), Color::Rgb(0xFF0000));
    EXPECT_EQ(shape.Tint(), Color::black);

    SelectOnly({shape, Newest()});
    Parts().DestroySelectedPart();
    StepSeconds(0.3f);
  }
}

TEST_F(DrawingToolsTest, OnlyAPressOnTheCanvasStartsAStrokeAndItEndsAnywhere) {
  Click("Draw");
  for (size_t kind = 0; kind < shapeKindCount; ++kind) {
    Choose(static_cast<ShapeKind>(kind));
    Drag(ScreenPosition(Find("Thicker")), ToScreen({0, 0}));
    EXPECT_EQ(RowCount(), kind);
    Drag(ToScreen({0, 0}), ScreenPosition(Find("Thicker")));
    EXPECT_EQ(RowCount(), kind + 1);
  }
  Click("Draw");
  EXPECT_EQ(World::CountWithTag(Tags::part), shapeKindCount);
}

TEST_F(DrawingToolsTest, WidthRestylesTheSelectedLineAndSurvivesAnyText) {
  SelectableUnit& line = Draw(ShapeKind::Line, {0, 0}, {3, 4});
  SelectOnly({line});
  auto& field = Find<InputField>("Line Width");
  for (const char* text : {"0", "-5", "1e30", "150", "nan", ""}) {
    field.SetText(text);
    Screenshot();
  }
  EXPECT_EQ(line.Get<LineRenderer>()->startWidth, 1.5f);
  EXPECT_THAT(line.Get<Collider>()->WorldBounds().Size(), IsAt(4.5f, 5.5f));
}

TEST_F(DrawingToolsTest, FreeHandRibbonHasItsWidthAcrossTheStrokeAndPointedEnds) {
  const Mesh& mesh = *Draw(ShapeKind::FreeDraw, {2, 0}, {8, 0}).Get<MeshRenderer>()->mesh;
  EXPECT_THAT(mesh.vertices.front(), IsAt(2, 0));
  EXPECT_THAT(mesh.vertices.at(8) - mesh.vertices.at(9), IsAt(0, 0.25f));
  EXPECT_THAT(mesh.vertices.back(), IsAt(8, 0));
  EXPECT_EQ(mesh.uv.back(), Vec2(1, 1));
}

TEST_F(DrawingToolsTest, AnotherToolOrLeavingTheEditorEndsDrawing) {
  Click("Draw");
  PressKey(Key::T);
  EXPECT_FALSE(DrawingSettings::Instance().IsDrawing());
  EXPECT_FALSE(Selection().DoSelectionBox);

  Click("Draw");
  LoadScene(Constants::WeaponBuildSceneName);
  EXPECT_FALSE(DrawingSettings::Instance().IsDrawing());
  EXPECT_TRUE(Selection().IsSelectingAllowed && Selection().DoSelectionBox);
}

}  // namespace

}  // namespace kastrell
