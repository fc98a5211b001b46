/*
 * Checks the layout arithmetic for rows, grids, wrapped text and canvas scaling against worked
 * numbers. Positions count from the lower left, and new sizes take effect on the next step or on
 * ForceLayout.
 */
#include "ui_fixture.h"

namespace kastrell {
namespace {

class LayoutTest : public UiFixture {
 protected:
  static Object& Block(Object& parent, Vec2 size) {
    return AddElement(parent, "Block", Anchor::Center, size);
  }
  static Rect At(const Object& element) { return element.Get<UiRect>()->ScreenRect(); }
};

TEST_F(LayoutTest, RowFitsItsShownChildrenAndSharesSpareRoom) {
  Object& row = Box(canvas, "Row", Anchor::BottomLeft, Row{.gap = 10, .padding = 5});
  Object& first = Block(row, {20, 40});
  Block(row, {500, 500}).SetActive(false);
  Object& last = Block(row, {30, 20});
  Step();
  // Width is 5 + 20 + 10 + 30 + 5 = 70. The hidden block adds neither size nor gap.
  EXPECT_EQ(At(row), (Rect{{0, 0}, {70, 50}}));
  EXPECT_EQ(At(last), (Rect{{35, 15}, {65, 35}}));

  RectOf(row).size.x = 200;
  RectOf(first).grow = 1;
  RectOf(row).ForceLayout();
  // Of 200 units, 150 remain after padding, gap and the last block.
  EXPECT_EQ(At(first), (Rect{{5, 5}, {155, 45}}));
  EXPECT_EQ(At(last).max.x, 195);
}

TEST_F(LayoutTest, GridBreaksLinesAndFillsThem) {
  Object& grid = Box(canvas, "Grid", Anchor::BottomLeft, Grid{.cell = {90, 50}, .gap = 10});
  RectOf(grid).size.x = 230;
  for (int i = 0; i < 3; ++i) Block(grid, {0, 0});
  Step();
  // Two cells of 90 fit in 230 and a third does not, so each widens to (230 - 10) / 2 = 110.
  EXPECT_EQ(At(*grid.Children()[1]), (Rect{{120, 60}, {230, 110}}));
  EXPECT_EQ(At(*grid.Children()[2]), (Rect{{0, 0}, {110, 50}}));
}

TEST_F(LayoutTest, WrappedTextMakesItsColumnTaller) {
  Object& column = Box(canvas, "Column", Column{});
  TextLabel(column, "Text", "A sentence of a good many words", {.wraps = true});
  Step();
  const Vec2 oneLine = At(column).Size();
  RectOf(column).size.x = oneLine.x * 0.7f;
  Step();
  EXPECT_NEAR(At(column).Size().y, 2 * oneLine.y, 1);
}

TEST_F(LayoutTest, CanvasScalesWithTheScreenAndPlacesByPixels) {
  UiRect& rect = RectOf(AddElement(canvas, "Frame", Anchor::TopRight));
  // The last two screens are equally wide, yet the lower one halves the scale.
  for (const auto& [screen, scale] : std::vector<std::pair<IVec2, float>>{
           {{960, 540}, 0.8f}, {{1280, 720}, 1}, {{2880, 1620}, 2}, {{2880, 810}, 1}}) {
    Resize(screen);
    Step();
    EXPECT_FLOAT_EQ(canvas.Get<Canvas>()->ScaleFactor(), scale);
    rect.SetScreenRect({{100, 200}, {300, 260}});
    Step();
    EXPECT_NEAR(glm::distance(rect.ScreenRect().max, Vec2(300, 260)), 0, 0.01f);
  }
}

}  // namespace
}  // namespace kastrell
