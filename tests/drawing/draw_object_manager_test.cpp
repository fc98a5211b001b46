/*
 * Works the drawing tools through the button, the dropdown and the mouse, then checks what reaches
 * the build: objects in the part container, layer rows, registered lines and saved builds. While a
 * tool is on, a shape already exists that waits for its stroke, so ShapeCount runs one ahead of
 * RowCount, which counts shapes handed over. Comparing the two tells a finished stroke from a lost
 * one.
 */
#include "drawing_fixture.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/line_renderer.h"
#include "engine/input/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "model/constants.h"
#include "model/instance_registry.h"
#include "model/settings_manager.h"
#include "storage/save_build_manager.h"

namespace kastrell {
namespace {

class DrawObjectManagerTest : public DrawingFixture {};

TEST_F(DrawObjectManagerTest, EachShapeIsHandedOverAndTheSameToolWaitsAgainUntilStop) {
  // Switched off beforehand so that the last check can show that stopping the tool does not turn
  // it on.
  SettingsManager::Instance().ShowSelectedHighlightBox = false;
  Choose(ShapeKind::Rectangle);
  Click("Draw");
  EXPECT_EQ(ShapeCount(), 1);
  EXPECT_FALSE(Selection().DoSelectionBox);

  Drag(ToScreen({0, 0}), ToScreen({2, 2}));
  const Object& first = Newest().Owner();
  EXPECT_EQ(first.Parent(), World::FindWithTag(Tags::partContainer));
  EXPECT_TRUE(first.name.ends_with(std::to_string(first.Id())));
  // Asserted, not expected, because front() on the next line needs a row to exist.
  ASSERT_EQ(RowCount(), 1);
  const LayerObject& row = *LayerManager::Instance().LayerObjects().front();
  EXPECT_EQ(row.partName, "Rectangle");
  EXPECT_TRUE(row.wpnSrite.texture);
  EXPECT_EQ(ShapeCount(), 2);
  EXPECT_FALSE(Selection().DoSelectionBox);

  Drag(ToScreen({3, 0}), ToScreen({5, 2}));
  EXPECT_NE(Newest().Owner().name, first.name);
  // The same button stops the tool, and the waiting shape goes with it: two shapes remain for two
  // rows.
  Click("Draw");
  EXPECT_EQ(ShapeCount(), 2);
  EXPECT_EQ(RowCount(), 2);
  EXPECT_TRUE(Selection().DoSelectionBox);
  EXPECT_FALSE(SettingsManager::Instance().ShowSelectedHighlightBox);
}

TEST_F(DrawObjectManagerTest, AQuickStrokeOverAShapeLeavesTheViewAlone) {
  Draw(ShapeKind::RectangleFill, {0, 0}, {2, 2});
  const Camera& camera = *Camera::Main();
  // Position and size are copied, because `camera` is a reference and would follow a move.
  const Vec3 seen = camera.GetTransform().Position();
  const float size = camera.orthographicSize;
  Click("Draw");
  // Starts at (1, 1), inside the filled shape just drawn, where a second press could pass for a
  // double click on it.
  Drag(ToScreen({1, 1}), ToScreen({3, 3}));
  StepSeconds(1);
  EXPECT_EQ(camera.GetTransform().Position(), seen)
      << "a second press soon after is no double click";
  EXPECT_EQ(camera.orthographicSize, size);
  EXPECT_EQ(RowCount(), 2);
}

TEST_F(DrawObjectManagerTest, StopOrAnotherToolInTheMiddleOfAStrokeLosesIt) {
  Choose(ShapeKind::Rectangle);
  Click("Draw");
  Press(ToScreen({0, 0}));
  MoveMouse(ToScreen({2, 2}));
  // Clicked directly, since the mouse is still held down in the stroke.
  Find<Button>("Draw").Click();
  Release();
  Step();
  EXPECT_EQ(ShapeCount(), 0);
  EXPECT_EQ(RowCount(), 0);
  EXPECT_TRUE(Selection().DoSelectionBox);

  Choose(ShapeKind::FreeDraw);
  Click("Draw");
  Press(ToScreen({0, 0}));
  MoveMouse(ToScreen({2, 2}));
  Find<Dropdown>("Drawing Tool").SetValue(static_cast<int>(ShapeKind::Line));
  MoveMouse(ToScreen({3, 2}));
  Release();
  Step();
  // The release belonged to the lost stroke, so the line still waits for a press of its own.
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(ShapeCount(), 1);

  Drag(ToScreen({0, 0}), ToScreen({1, 1}));
  EXPECT_EQ(RowCount(), 1);
  EXPECT_TRUE(Newest().Get<LineRenderer>());
}

TEST_F(DrawObjectManagerTest, ADeletedLineTakesItsPointsOutOfTheBuild) {
  const auto lines = [] {
    std::vector<const Object*> objects;
    // Reads the registry afresh on each call, so the same helper serves before and after the
    // deletion.
    for (const auto& each : InstanceRegistry::Instance().lineVectors)
      objects.push_back(each.lineObject.Get());
    return objects;
  };
  SelectableUnit& kept = Draw(ShapeKind::Line, {0, 0}, {3, 4});
  SelectableUnit& deleted = Draw(ShapeKind::Line, {0, 1}, {3, 5});
  ASSERT_THAT(lines(), testing::ElementsAre(&kept.Owner(), &deleted.Owner()));

  SelectOnly({deleted});
  Parts().DestroySelectedPart();
  Step();
  EXPECT_THAT(lines(), testing::ElementsAre(&kept.Owner()));
}

TEST_F(DrawObjectManagerTest, HandedOverShapesComeBackFromASavedBuild) {
  std::vector<std::pair<Rect, Color>> drawn;
  for (int kind = 0; kind < shapeKindCount; ++kind) {
    // Shapes are 2 wide and start 3 apart, so they do not overlap: the first spans -8 to -6, the
    // second -5 to -3.
    const float x = static_cast<float>(kind) * 3 - 8;
    SelectableUnit& shape = Draw(static_cast<ShapeKind>(kind), {x, 2}, {x + 2, -1});
    // Gives each kind its own colour, 0x102030 and then 0x204060, so that mixed-up shapes would
    // show.
    shape.SetTint(Color::Rgb(0x102030 * (kind + 1)));
    drawn.emplace_back(shape.Get<Collider>()->WorldBounds(), shape.Tint().value_or(Color::clear));
  }
  ASSERT_TRUE(SaveBuildManager::Instance().SaveInstances("Sketch", false));
  StepSeconds(0.5f);

  // The scene is loaded anew so that the shapes found afterwards come from the save; the row count
  // below would reveal leftovers.
  LoadScene(Constants::WeaponBuildSceneName);
  ASSERT_TRUE(SaveBuildManager::LoadInstances("Sketch"));
  StepSeconds(0.5f);
  ASSERT_EQ(RowCount(), shapeKindCount);
  for (int kind = 0; kind < shapeKindCount; ++kind) {
    SCOPED_TRACE(kind);
    // Rows are matched to kinds by index, so the build must also come back in the order drawn.
    const SelectableUnit& shape = *LayerManager::Instance().LayerObjects().at(kind)->unit;
    const Rect bounds = shape.Get<Collider>()->WorldBounds();
    EXPECT_LT(glm::distance(bounds.min, drawn[kind].first.min) +
                  glm::distance(bounds.max, drawn[kind].first.max),
              1e-3f);
    EXPECT_EQ(shape.Tint(), drawn[kind].second);
  }
}

}  // namespace
}  // namespace kastrell
