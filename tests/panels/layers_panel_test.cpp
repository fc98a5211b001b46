#include "panels/layers/layers_panel.h"

#include <algorithm>

#include "engine/gfx/camera.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/layer_manager.h"
#include "model/settings_manager.h"
#include "support/editor_fixture.h"
#include "support/matchers.h"

namespace kastrell {
namespace {

/// The parameter is whether it is the touch layout.
class LayersPanelTest : public EditorFixture, public testing::WithParamInterface<bool> {
 protected:
  LayersPanelTest() {
    if (GetParam()) UseTouchLayout();
    for (const char* id : {"carbine_stock", "mid_barrel", "pistol_grip", "curved_mag"})
      units.emplace_back(Place(id, {2, 3}));
    Step();
  }

  static Object& Row(int arrival) {
    return *LayerManager::Instance().layerObjects.at(arrival)->layerSlotTransform;
  }

  void DragRow(int arrival, Vec2 to) {
    const Vec2 from = ScreenPosition(Row(arrival));
    GetParam() ? TouchDrag(from, to) : Drag(from, to);
    StepSeconds(0.3f);
  }

  /// The parts from the top row down, as letters by arrival. Numbers and drawing order must agree.
  std::string Stack() const {
    auto records = LayerManager::Instance().layerObjects;
    std::ranges::sort(
        records, {}, [](const auto& each) { return -ScreenPosition(*each->layerSlotTransform).y; });
    std::string letters;
    for (const auto& record : records) {
      EXPECT_EQ(record->unit->GetRenderer()->sortingOrder, std::ssize(letters));
      letters += static_cast<char>('A' + (std::ranges::find(units, record->unit) - units.begin()));
      EXPECT_EQ(record->layerSlotTransform->FindDescendant("LayerText")->Get<Label>()->Text(),
                std::to_string(letters.size()));
    }
    return letters;
  }

  UnitList units;
};

TEST_P(LayersPanelTest, RowsAndDrawingOrderAgreeAfterMovesAndDeletion) {
  DragRow(3, ScreenPosition(Row(1)));
  EXPECT_EQ(Stack(), "ADBC");
  DragRow(0, ScreenPosition(Row(2)) - Vec2(0, 200));
  EXPECT_EQ(Stack(), "DBCA");
  DragRow(2, ScreenPosition(Row(3)) + Vec2(0, 100));
  EXPECT_EQ(Stack(), "CDBA");
  EXPECT_TRUE(Selection().DoSelectionBox);

  SelectOnly({units[3]});
  Parts().DestroySelectedPart();
  Step(2);
  EXPECT_EQ(Stack(), "CBA");
}

TEST_P(LayersPanelTest, PressSelectsAndASecondOneGlidesToThePart) {
  Click(Row(1));
  EXPECT_THAT(Selection().SelectedUnits.ToList(), testing::ElementsAre(units[1]));
  EXPECT_EQ(Row(1).FindChild("Face")->Get<Image>()->color, Color::Rgb(0x4EA14E));
  Click(Row(1));
  StepSeconds(0.6f);
  EXPECT_THAT(Camera::Main()->GetTransform().Position(), IsAt(2, 3));
  EXPECT_EQ(Camera::Main()->orthographicSize, 5);
}

TEST_P(LayersPanelTest, HeaderButtonsShrinkAndHideThePanel) {
  if (GetParam()) {
    Tap("Collapse");
    units.emplace_back(Place("ported_brake"));
    Step();
    EXPECT_EQ(RectOf(Row(4)).position.y, -100);
    EXPECT_EQ(Stack(), "ABCDE");
  }
  Click("Minimize");
  EXPECT_FALSE(Row(0).IsActive());
  Click("Hide Layers");
  EXPECT_FALSE(SettingsManager::Instance().ShowLayerWindow());
  EXPECT_FALSE(IsShown("Layer Box"));
}

TEST_P(LayersPanelTest, LongListScrollsToThePartSelectedOnTheCanvas) {
  for (int i = 0; i < 30; ++i) Place("ported_brake");
  SelectOnly({Newest()});
  Step(2);
  const Rect view = ScreenRect(Find("Layer List"));
  EXPECT_GT(view.min.y, 0);
  EXPECT_TRUE(view.Contains(ScreenPosition(Row(33))));
}

INSTANTIATE_TEST_SUITE_P(DesktopAndTouch, LayersPanelTest, testing::Bool());

}  // namespace

}  // namespace kastrell
