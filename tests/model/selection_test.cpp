#include <algorithm>
#include <random>

#include "model/unit_set.h"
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

// The set keeps the order of a plain list through any run of additions and removals, also those
// that leave holes enough for it to close them up, and finds every unit it holds.
TEST_F(SelectionTest, AUnitSetKeepsTheOrderOfAPlainList) {
  UnitList units;
  for (int i = 0; i < 40; ++i) units.emplace_back(Place("curved_mag"));
  UnitSet set;
  UnitList list;
  std::minstd_rand random(7);
  for (int step = 0; step < 3000; ++step) {
    const Ref<SelectableUnit>& unit = units[random() % units.size()];
    // Additions win in the first half and removals in the second, so that it fills and empties.
    const bool adds = random() % 8 < (step < 1500 ? 5u : 3u);
    if (adds) {
      set.Add(unit);
      if (std::ranges::find(list, unit) == list.end()) list.push_back(unit);
    } else {
      EXPECT_EQ(set.Take(unit), std::ranges::find(list, unit) != list.end() ? unit : nullptr);
      std::erase(list, unit);
    }
    ASSERT_EQ(set.ToList(), list) << "step " << step;
    if (!list.empty()) {
      ASSERT_EQ(*std::prev(set.end()), list.back());
    }
    for (const auto& each : units) {
      ASSERT_EQ(set.Contains(each), std::ranges::find(list, each) != list.end());
    }
  }
  set.Add(nullptr);
  EXPECT_EQ(set.size(), list.size());
}

}  // namespace

}  // namespace kastrell
