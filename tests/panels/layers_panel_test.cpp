/*
 * Drives the layers panel through clicks, drags and taps and checks that three things stay in
 * step: where the rows stand, the numbers they show and the sorting order of the parts on the
 * canvas. The parameterised tests start with four parts, lettered A to D by arrival. Short lists
 * are read back as a string of letters, while lists of 300 parts and more are scrolled through and
 * checked row by row, since a row out of view may not exist. Frames have to pass between an action
 * and its check, because rows are made and moved as frames run.
 */
#include "panels/layers/layers_panel.h"

#include <algorithm>
#include <set>

#include "engine/gfx/camera.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "model/catalogue/catalogue.h"
#include "model/constants.h"
#include "model/layer_manager.h"
#include "model/settings_manager.h"
#include "model/theme_manager.h"
#include "storage/game_manager.h"
#include "storage/save_build_manager.h"
#include "support/editor_fixture.h"
#include "support/matchers.h"

namespace kastrell {
namespace {

/// The parameter is whether it is the touch layout.
class LayersPanelTest : public EditorFixture, public testing::WithParamInterface<bool> {
 protected:
  // The layout is chosen before the parts are placed, so their rows are made in the layout under
  // test. The parts share one spot, which the test of gliding to a part relies on.
  LayersPanelTest() {
    if (GetParam()) UseTouchLayout();
    for (const char* id : {"carbine_stock", "mid_barrel", "pistol_grip", "curved_mag"})
      units.emplace_back(Place(id, {2, 3}));
    Step();
  }

  // Looked up anew on each call, so it also holds after a scene has been loaded.
  static LayersPanel& Panel() { return *LayerManager::Instance().layerGridUI->Get<LayersPanel>(); }

  // Takes the index by arrival, not the place in the list: after D moves to the top, Row(3) is the
  // top row. The record must have a row at the moment, which in a long list means that it is
  // scrolled into view.
  static Object& Row(int arrival) {
    return *LayerManager::Instance().LayerObjects().at(arrival)->layerSlotTransform;
  }

  // Leaves the row time to settle after the drop, because Stack reads the places of the rows on
  // the screen.
  void DragRow(int arrival, Vec2 to) {
    const Vec2 from = ScreenPosition(Row(arrival));
    GetParam() ? TouchDrag(from, to) : Drag(from, to);
    StepSeconds(0.3f);
  }

  /// The parts from the top row down, as letters by arrival. Numbers and drawing order must agree.
  std::string Stack() const {
    // A copy, so that sorting leaves the manager's own list in order of arrival, on which Row
    // depends.
    auto records = LayerManager::Instance().LayerObjects();
    // Screen y grows upwards, so the negated y puts the top row first: rows at 500 and 460 sort as
    // -500 and -460.
    std::ranges::sort(
        records, {}, [](const auto& each) { return -ScreenPosition(*each->layerSlotTransform).y; });
    std::string letters;
    for (const auto& record : records) {
      // Read before the letter is added, so the count is the row's index from 0. The label below
      // is read after it and so counts from 1: the top row has sorting order 0 and shows "1".
      EXPECT_EQ(record->unit->GetRenderer()->sortingOrder, std::ssize(letters));
      // A unit missing from `units` gets the letter after the last one, so with four units a stray
      // part shows up as E.
      letters += static_cast<char>('A' + (std::ranges::find(units, record->unit) - units.begin()));
      EXPECT_EQ(record->layerSlotTransform->FindDescendant("LayerText")->Get<Label>()->Text(),
                std::to_string(letters.size()));
    }
    return letters;
  }

  // The index here gives the letter in Stack. A test that adds a part and then calls Stack has to
  // append it, as E.
  UnitList units;
};

// Traced from ABCD: D dropped on B gives ADBC, A dropped below C gives DBCA, and C dropped above D
// gives CDBA. Deleting D closes the gap, and the numbers and sorting orders must close up with it.
TEST_P(LayersPanelTest, RowsAndDrawingOrderAgreeAfterMovesAndDeletion) {
  DragRow(3, ScreenPosition(Row(1)));
  EXPECT_EQ(Stack(), "ADBC");
  DragRow(0, ScreenPosition(Row(2)) - Vec2(0, 200));
  EXPECT_EQ(Stack(), "DBCA");
  DragRow(2, ScreenPosition(Row(3)) + Vec2(0, 100));
  EXPECT_EQ(Stack(), "CDBA");
  // Dragging rows must not leave box selection switched off on the canvas.
  EXPECT_TRUE(Selection().DoSelectionBox);

  SelectOnly({units[3]});
  Parts().DestroySelectedPart();
  Step(2);
  EXPECT_EQ(Stack(), "CBA");
}

TEST_P(LayersPanelTest, ARowWhoseReleaseIsLostSettlesAtTheNextPress) {
  const Vec2 from = ScreenPosition(Row(3));
  const Vec2 to = ScreenPosition(Row(1));
  Press(from);
  // The cast keeps the fraction: in whole numbers i / 15 would be 0 until the last step, and the
  // row would jump instead of being dragged.
  for (int i = 1; i <= 15; ++i) MoveMouse(glm::mix(from, to, static_cast<float>(i) / 15));
  // The release never comes: the window tells of the next press at once.
  Press(to);
  // Ends the second press. The first one must have been settled by then as a drop at `to`, which
  // gives the same order as an ordinary drag of D onto B.
  Release();
  StepSeconds(0.3f);
  EXPECT_FALSE(RectOf(Row(3)).isHeld);
  EXPECT_EQ(Stack(), "ADBC");
}

TEST_P(LayersPanelTest, PressSelectsAndASecondOneGlidesToThePart) {
  Click(Row(1));
  EXPECT_THAT(Selection().SelectedUnits.ToList(), testing::ElementsAre(units[1]));
  EXPECT_EQ(Row(1).FindChild("Face")->Get<Image>()->color, Color::Rgb(0x4EA14E));
  // The first click selects, so this one finds the part selected already and moves the camera. The
  // glide takes time, hence the longer wait.
  Click(Row(1));
  StepSeconds(0.6f);
  EXPECT_THAT(Camera::Main()->GetTransform().Position(), IsAt(2, 3));
  EXPECT_EQ(Camera::Main()->orthographicSize, 5);
}

TEST_P(LayersPanelTest, HeaderButtonsShrinkAndHideThePanel) {
  // The collapsed form is tried in the touch layout alone. A part that arrives while the panel is
  // collapsed must still get its row and number.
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
  // The list has to end above the window's lower edge, or a row could lie inside it and still be
  // off the screen.
  EXPECT_GT(view.min.y, 0);
  // Four parts from the fixture and thirty more make 34, so the newest has index 33.
  EXPECT_TRUE(view.Contains(ScreenPosition(Row(33))));
}

TEST_P(LayersPanelTest, AFreeHandShapeTakesItsRowsPlaceInTheDrawingOrder) {
  Click("Draw");
  Drag(ToScreen({-5, 8}), ToScreen({5, 2}));
  Click("Draw");
  units.emplace_back(Newest());
  Step();
  DragRow(4, ScreenPosition(Row(0)));
  EXPECT_EQ(Stack(), "EABCD");
}

TEST_P(LayersPanelTest, ALoadedBuildKeepsItsOrderThroughTheNextMove) {
  DragRow(3, ScreenPosition(Row(0)));
  ASSERT_EQ(Stack(), "DABC");
  ASSERT_TRUE(SaveBuildManager::Instance().SaveInstances("order", false));
  StepSeconds(0.5f);

  // Going through the main menu drops the old workspace. The file name has to be set before the
  // workspace scene loads, since that load is what reads the build.
  LoadScene(Constants::MainMenuSceneName);
  GameManager::Instance().SaveFileToLoad = "order";
  LoadScene(Constants::WeaponBuildSceneName);
  const auto& loaded = LayerManager::Instance().LayerObjects();
  ASSERT_EQ(loaded.size(), 4);
  // Letters by the names the parts had before.
  units.clear();
  for (const char* name : {"Carbine Stock", "Mid Barrel", "Pistol Grip", "Curved Mag"}) {
    units.push_back(std::ranges::find(loaded, name, &LayerObject::partName)->get()->unit);
  }
  EXPECT_EQ(Stack(), "DABC");
  // The place in `loaded` is worked out because Row wants the index by arrival, and the parts need
  // not arrive in the order of their letters.
  DragRow(std::ranges::find(loaded, units[1], &LayerObject::unit) - loaded.begin(),
          ScreenPosition(*loaded.front()->layerSlotTransform) + Vec2(0, 400));
  EXPECT_EQ(Stack(), "BDAC");
}

// The whole interface is hidden while a screenshot is framed. The user can add nothing then, but
// a part that arrives meanwhile must still find the panel.
TEST_P(LayersPanelTest, APartAddedWhileAScreenshotIsFramedGetsItsRow) {
  const auto press = [this](std::string_view name) { GetParam() ? Tap(name) : Click(name); };
  press("Screenshot");
  StepSeconds(0.3f);
  press("NotificationModal(Clone)/OK");
  StepSeconds(0.3f);
  ASSERT_FALSE(IsShown("Layer Box"));
  units.emplace_back(Place("ported_brake"));
  Step();
  ASSERT_EQ(LayerManager::Instance().LayerObjects().size(), 5);
  // The record must have its row while the interface is still hidden, not just once it is back.
  ASSERT_TRUE(LayerManager::Instance().LayerObjects().back()->layerSlotTransform);

  press("Take Screenshot");
  Step(2);
  StepSeconds(0.3f);
  ASSERT_TRUE(Row(4).IsActive());
  EXPECT_EQ(Row(4).FindDescendant("LayerText")->Get<Label>()->Text(), "5");
  EXPECT_LT(ScreenPosition(Row(4)).y, ScreenPosition(Row(3)).y);
}

TEST_P(LayersPanelTest, EveryCatalogueNameFitsItsRow) {
  std::vector<const WeaponPartSO*> parts;
  for (const auto* part : Catalogue::Instance().parts.weaponPartSOList) {
    // Presets are left out because placing one adds its several parts instead of a single part
    // with that name.
    if (!part->weaponPresetSO) parts.push_back(part);
  }
  // Length in characters stands in for width. Taking the twelve longest leaves room for a shorter
  // name with wider letters. The catalogue must hold at least twelve such parts, as resize would
  // otherwise add null pointers.
  std::ranges::sort(parts, std::greater{}, [](const auto* part) { return part->partName.size(); });
  parts.resize(12);
  for (const auto* part : parts) Place(part->id);
  Step();
  // Only rows in view are made and laid out, but every row is as wide as the first.
  const auto nameOf = [](const LayerObject& record) -> Label& {
    return *record.layerSlotTransform->FindDescendant("PartName")->Get<Label>();
  };
  const auto& records = LayerManager::Instance().LayerObjects();
  const float room = Ref(nameOf(*records.front()).Owner().Get<UiRect>())->LaidOutSize().x;
  std::set<const LayerObject*> seen;
  for (float offset = 0; offset <= Panel().scrollPane->MaxOffset(); offset += 100) {
    Panel().scrollPane->SetOffset(offset);
    Step();
    for (const auto& record : records) {
      if (!record->layerSlotTransform) continue;
      EXPECT_LE(nameOf(*record).PreferredWidth(), room) << record->partName;
      seen.insert(record.get());
    }
  }
  // Shows that the scrolling left no record out: the four parts of the fixture and the twelve
  // placed here make 16.
  EXPECT_EQ(seen.size(), records.size());
}

/// Every row made shows its own part, and the rows stand in the order of their numbers.
void ExpectRowsShowTheirParts() {
  std::vector<const LayerObject*> shown;
  for (const auto& record : LayerManager::Instance().LayerObjects()) {
    if (!record->layerSlotTransform) continue;
    const Object& row = *record->layerSlotTransform;
    EXPECT_EQ(row.FindDescendant("LayerText")->Get<Label>()->Text(),
              std::to_string(record->layerPlacementOrder + 1));
    EXPECT_EQ(row.FindDescendant("PartName")->Get<Label>()->Text(), record->partName);
    // Compares two truths, so it catches a selected row without the colour as well as an
    // unselected one that kept it.
    EXPECT_EQ(row.FindChild("Face")->Get<Image>()->color == Color::Rgb(0x4EA14E),
              SelectionManager::Instance().IsSelected(record->unit))
        << "row " << record->layerPlacementOrder + 1;
    shown.push_back(record.get());
  }
  // Guards against passing with hardly a row to check. A failure here leaves this function alone;
  // the calling test goes on.
  ASSERT_GT(shown.size(), 4);
  std::ranges::sort(shown, {}, &LayerObject::layerPlacementOrder);
  const float pitch = AppFixture::ScreenRect(*shown.front()->layerSlotTransform).Size().y;
  for (size_t i = 1; i < shown.size(); ++i) {
    // The rows made must be one unbroken run of numbers, each a row's height below the last, so a
    // row left behind by scrolling shows up.
    EXPECT_EQ(shown[i]->layerPlacementOrder, shown[i - 1]->layerPlacementOrder + 1);
    EXPECT_NEAR(AppFixture::ScreenPosition(*shown[i - 1]->layerSlotTransform).y -
                    AppFixture::ScreenPosition(*shown[i]->layerSlotTransform).y,
                pitch, 0.5f);
  }
}

// Rows are made only for what the list shows, so a long list checks that they follow scrolling,
// deletion and moves as rows of their own would.
TEST_P(LayersPanelTest, ALongListKeepsItsOrderThroughDeletionScrollingAndMoves) {
  for (int i = 0; i < 300; ++i) {
    Parts().PlacePartFromSO(Catalogue::Instance().FindPart(i % 3 ? "ported_brake" : "mid_barrel"));
  }
  Step();
  UnitList kept;
  UnitList doomed;
  // Of 304 records the 152 with odd orders go, so each row that stays has to move up past deleted
  // ones.
  for (const auto& record : LayerManager::Instance().LayerObjects()) {
    (record->layerPlacementOrder % 2 ? doomed : kept).push_back(record->unit);
  }
  SelectOnly(doomed);
  Parts().DestroySelectedPart();
  Step(2);
  const auto rowOrder = [] {
    auto records = LayerManager::Instance().LayerObjects();
    std::ranges::sort(records, {}, &LayerObject::layerPlacementOrder);
    UnitList order;
    for (const auto& record : records) {
      EXPECT_EQ(record->unit->GetRenderer()->sortingOrder, std::ssize(order));
      order.push_back(record->unit);
    }
    return order;
  };
  ASSERT_EQ(rowOrder(), kept);

  ScrollView& list = *Panel().scrollPane;
  // The last offset tried lies between 70 short of the end and 100 past it, so the end of the list
  // is covered whatever its length.
  for (float offset = 0; offset < list.MaxOffset() + 100; offset += 170) {
    SCOPED_TRACE(offset);
    list.SetOffset(offset);
    Step();
    ExpectRowsShowTheirParts();
  }
  ASSERT_TRUE(Row(std::ssize(kept) - 1).IsActive());

  // Selected on the canvas, far down: the list scrolls to it, and it moves up two rows.
  const Ref<SelectableUnit> moved = kept[140];
  SelectOnly({moved});
  Step(2);
  ExpectRowsShowTheirParts();
  // Both the dragged row and the one two places above it must exist for their positions to be
  // read.
  list.SetOffset(list.Offset() - 3 * Panel().RowHeight());
  Step();
  const auto& records = LayerManager::Instance().LayerObjects();
  const auto rowOf = [&](const Ref<SelectableUnit>& unit) -> Object& {
    return *std::ranges::find(records, unit, &LayerObject::unit)->get()->layerSlotTransform;
  };
  const Vec2 from = ScreenPosition(rowOf(moved));
  const Vec2 to = ScreenPosition(rowOf(kept[138]));
  GetParam() ? TouchDrag(from, to) : Drag(from, to);
  StepSeconds(0.3f);
  // Turns the three entries from 138 on: 138, 139, 140 become 140, 138, 139, which is the order
  // that the drag should give.
  std::rotate(kept.begin() + 138, kept.begin() + 140, kept.begin() + 141);
  EXPECT_EQ(rowOrder(), kept);
  ExpectRowsShowTheirParts();
}

// The rows follow the selection once a frame, however many parts it took in or let go, and a
// row scrolled into view later shows whether its part is selected then.
TEST_P(LayersPanelTest, RowsShowWhatManySelectionsInOneFrameLeftSelected) {
  for (int i = 0; i < 300; ++i) {
    Parts().PlacePartFromSO(Catalogue::Instance().FindPart(i % 3 ? "ported_brake" : "mid_barrel"));
  }
  Step();
  const auto& records = LayerManager::Instance().LayerObjects();
  // Selects 102 of the 304 parts, and the next loop lets 34 of them go again. No frame passes
  // before the Step below, so the rows see just the outcome.
  for (size_t i = 0; i < records.size(); i += 3) Selection().Select(records[i]->unit);
  for (size_t i = 0; i < records.size(); i += 9) Selection().Deselect(records[i]->unit);
  Selection().Select(records[250]->unit);  // the list scrolls to it
  Selection().Select(records[3]->unit);    // already selected: the list scrolls back up
  Step();
  ScrollView& list = *Panel().scrollPane;
  // Part 3 has three rows above it, so scrolling back up leaves it at the top of the view.
  EXPECT_EQ(list.Offset(), 3 * Panel().RowHeight());
  const auto expectRowsAllThrough = [&] {
    for (float offset = 0; offset < list.MaxOffset() + 100; offset += 170) {
      SCOPED_TRACE(offset);
      list.SetOffset(offset);
      Step();
      ExpectRowsShowTheirParts();
    }
  };
  expectRowsAllThrough();

  Click(ToScreen({-12, -6}));
  ASSERT_TRUE(Selection().SelectedUnits.empty()) << "the click met a part";
  // The second pass finds rows that kept the colour of a selection that is gone.
  expectRowsAllThrough();
}

INSTANTIATE_TEST_SUITE_P(DesktopAndTouch, LayersPanelTest, testing::Bool());

TEST_F(EditorFixture, TheLayersPanelEndsInThePaletteInForce) {
  Place("carbine_stock");
  const Vec2 header = ScreenPosition(Find("Drag Handle"));
  // Lies 60 pixels to the right of the name's position, to meet the row's ground instead of a
  // letter.
  const Vec2 row = ScreenPosition(Find("LayerSlot_Carbine Stock/PartName")) + Vec2(60, 0);
  // Saved while the light palette is in force, so that LoadSettings below has it to go back to
  // after the switch to dark.
  SettingsManager::Instance().SaveSettings();
  Click("Settings");
  StepSeconds(0.3f);
  Click("Theme/Dark");
  Click("Settings Panel(Clone)/Close");
  StepSeconds(0.3f);
  EXPECT_EQ(Pixel(header), ThemeManager::Dark.header);
  EXPECT_EQ(Pixel(row), ThemeManager::Dark.layerObject);

  SettingsManager::Instance().LoadSettings();
  Step(2);
  EXPECT_EQ(Pixel(header), ThemeManager::Light.header);
  EXPECT_EQ(Pixel(row), ThemeManager::Light.layerObject);
}

}  // namespace

}  // namespace kastrell
