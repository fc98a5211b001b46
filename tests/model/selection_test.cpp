#include "support/editor_fixture.h"

namespace kastrell {
namespace {

using testing::ElementsAre;
using SelectionTest = EditorFixture;

TEST_F(SelectionTest, AMemberBringsItsGroupAlongWithTheHolderAnnouncedLast) {
  SelectableUnit& stock = Place("carbine_stock", {-8, 0});
  SelectableUnit& grip = Place("pistol_grip", {0, -4});
  SelectableUnit& mag = Place("curved_mag", {8, -4});
  SelectableUnit& inner = Group({stock, grip});
  SelectableUnit& outer = Group({inner, mag});
  Selection().DeselectAll();
  std::vector<const SelectableUnit*> selected, deselected;
  Selection().OnPartSelected.Subscribe(
      [&](const auto& args) { selected.push_back(args.selectedPart.Get()); });
  Selection().OnPartDeselected.Subscribe(
      [&](const auto& args) { deselected.push_back(args.deselectedPart.Get()); });

  Selection().Select(mag);
  EXPECT_THAT(selected, ElementsAre(&stock, &grip, &inner, &mag, &outer));
  EXPECT_THAT(Selection().SelectedUnits.ToList(), ElementsAre(&stock, &grip, &inner, &mag, &outer));

  // Selecting again announces again but adds nothing.
  selected.clear();
  Selection().Select(outer);
  EXPECT_EQ(selected.size(), 5);
  EXPECT_EQ(Selection().GetCountOfUnitsSelected(), 5);

  // A holder goes alone, and a unit that was not selected is still announced.
  Selection().Deselect(outer);
  Selection().Deselect(outer);
  EXPECT_THAT(deselected, ElementsAre(&outer, &outer));
  EXPECT_EQ(Selection().GetCountOfUnitsSelected(), 4);

  // Only the direct holder is looked at.
  Selection().DeselectAll();
  selected.clear();
  Selection().Select(stock);
  EXPECT_THAT(selected, ElementsAre(&stock, &grip, &inner));

  Selection().IsSelectingAllowed = false;
  Selection().DeselectAll();
  Selection().Select(mag);
  EXPECT_FALSE(Selection().IsAnyUnitSelected());
  deselected.clear();
  Selection().DeselectAll();
  EXPECT_TRUE(deselected.empty());
  Selection().IsSelectingAllowed = true;
}

}  // namespace

}  // namespace kastrell
