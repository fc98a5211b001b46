/*
 * Runs the basic controls with simulated mouse, wheel and finger input and checks both their state
 * and what they report. Most cases build their elements in a shared panel, step so that the layout
 * has positions to aim at, and then act on screen points or names. Buttons passed through Counting
 * add to one click count, which shows whether input reached something it should not have.
 */
#include <fmt/core.h>

#include "engine/ui/popup_opener.h"
#include "engine/ui/slot_snapper.h"
#include "engine/ui/ui_events.h"
#include "model/theme_manager.h"
#include "ui_fixture.h"

namespace kastrell {
namespace {

using testing::ElementsAre;

class ControlsTest : public UiFixture {
 protected:
  Button& Counting(Button& button) {
    button.OnClick.Subscribe([this] { ++clicks; });
    return button;
  }

  /// 20 buttons of 36 units in a view of 180.
  ScrollView& List() {
    RectOf(panel).size.x = 200;
    ScrollView& view = ScrollArea(panel, "List", Column{});
    RectOf(view).maxSize.y = 180;
    for (int i = 0; i < 20; ++i) Counting(TextButton(view.content->Owner(), std::to_string(i)));
    Step();
    return view;
  }

  Object& panel = Panel(canvas, "Panel", Anchor::Center, Column{});
  int clicks = 0;
};

TEST_F(ControlsTest, ButtonClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
  Button& button = Counting(TextButton(panel, "Go"));
  Step();
  const Vec2 center = ScreenPosition(button.Owner());
  // Pressing on the button and letting go elsewhere, or the reverse, is no click.
  Drag(center, {5, 5});
  Drag({5, 5}, center);
  EXPECT_EQ(clicks, 0);
  Click(center);
  Tap(center);
  EXPECT_EQ(clicks, 2);
  button.SetInteractable(false);
  Click(center);
  EXPECT_EQ(clicks, 2);
  // A button switched off takes no clicks but still covers what lies behind it.
  EXPECT_TRUE(UiEvents::IsPointerOverUi());
}

TEST_F(ControlsTest, HoverShowsWithoutChangingTheColourAndPaletteReachesHiddenElements) {
  Button& button = TextButton(panel, "Go");
  Step();
  const Vec2 spot = ScreenPosition(button.Owner()) + Vec2(0, 14);
  const Color resting = Pixel(spot);
  MoveMouse(spot);
  // The hover shows on the screen only. The image's own colour stays that of the theme, so a
  // change of palette can set it without knowing about the hover.
  EXPECT_NE(Pixel(spot), resting);
  EXPECT_EQ(button.Get<Image>()->color, ThemeManager::Light.toggleBackground);

  panel.SetActive(false);
  ThemeManager::Instance().SetIsDarkMode(true);
  EXPECT_EQ(button.Get<Image>()->color, ThemeManager::Dark.toggleBackground);
}

TEST_F(ControlsTest, ToggleGoingOffNotifiesFirstAndOneStaysOn) {
  const TogglePair pair = OnOffPair(panel, "Pair");
  std::vector<std::string> calls;
  pair.on.OnValueChanged.Subscribe([&](bool isOn) { calls.push_back(fmt::format("on {}", isOn)); });
  pair.off.OnValueChanged.Subscribe(
      [&](bool isOn) { calls.push_back(fmt::format("off {}", isOn)); });
  Step();
  Click("On");
  // The toggle is already on, so a second click reports nothing and cannot leave both off.
  Click("On");
  // Turns the other toggle off as well, again without a report.
  pair.off.SetIsOnWithoutNotify(true);
  EXPECT_THAT(calls, ElementsAre("off false", "on true"));
  EXPECT_FALSE(pair.on.IsOn());
  EXPECT_EQ(pair.off.Get<Image>()->color, ColorOf(Role::Accent));
}

TEST_F(ControlsTest, SliderFollowsThePointerWithinItsRange) {
  Slider& slider = SliderBar(panel, "Slider", 10, 20);
  Step();
  const Vec2 middle = slider.track->ScreenRect().Center();
  Click(middle);
  EXPECT_NEAR(slider.Value(), 15, 0.1f);
  // The pointer ends far right of the track, so the value stops at 20 and the knob's centre at the
  // track's end.
  Drag(middle, {1400, 5});
  EXPECT_EQ(slider.Value(), 20);
  EXPECT_EQ(slider.knob->ScreenRect().Center().x, slider.track->ScreenRect().max.x);
}

TEST_F(ControlsTest, DropdownStaysOnScreenAndAClickBesideItOnlyClosesIt) {
  // At the lower edge there is no room below the box, so the opened list has to find its place
  // elsewhere for "Three" to be clickable.
  RectOf(panel).Place(Anchor::Bottom);
  Dropdown& dropdown = DropdownBox(panel, "Choice", {"One", "Two", "Three"});
  Counting(TextButton(canvas, "Behind"));
  std::vector<int> chosen;
  dropdown.OnValueChanged.Subscribe([&](int index) { chosen.push_back(index); });
  Step();
  Click("Choice");
  Click("Behind");
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(clicks, 0);

  Click("Choice");
  Click("Three");
  EXPECT_THAT(chosen, ElementsAre(2));
  EXPECT_EQ(dropdown.caption->Text(), "Three");
}

TEST_F(ControlsTest, ListScrollsByWheelThumbAndFingerWithoutClicking) {
  ScrollView& view = List();
  const Vec2 center = ScreenPosition(view.Owner());
  // The view reaches 90 units from its centre, so this point lies below it, where rows continue
  // but are cut off. They must not take the click.
  Click(center - Vec2(0, 120));
  Wheel(center, -1);
  EXPECT_EQ(view.Offset(), 60);
  Drag(view.thumb->ScreenRect().Center(), {720, 5});
  // The end of the list: 20 rows of 36 make 720, less the 180 in view.
  EXPECT_EQ(view.Offset(), 540);
  TouchDrag(center, center - Vec2(0, 70));
  // The finger moves down by 70, which pulls the list back towards its start. Asking for more than
  // 50 leaves room for the way a finger goes before it counts as a drag.
  EXPECT_LT(view.Offset(), 490);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, ListRevealsARowAndFollowsShrinkingContent) {
  ScrollView& view = List();
  view.Reveal(RectOf(Find("10")));
  Step();
  // Row "10" is the eleventh, with its lower edge at 396. Less 180 this gives 216, the smallest
  // offset that shows it whole.
  EXPECT_EQ(view.Offset(), 11 * 36 - 180);
  Click("10");
  EXPECT_EQ(clicks, 1);

  for (int i = 2; i < 20; ++i) Find(std::to_string(i)).DestroyNow();
  Step();
  // Two rows need only 72 units, so nothing is left to scroll and the view shrinks below its
  // maximum of 180.
  EXPECT_EQ(view.Offset(), 0);
  EXPECT_EQ(RectOf(view).LaidOutSize().y, 72);
}

TEST_F(ControlsTest, PopupBlocksWhatIsBehindAndTakesNoInputWhileClosing) {
  RectOf(panel).Place(Anchor::BottomLeft);
  Counting(TextButton(panel, "Behind"));
  auto& opener = panel.Add<PopupOpener>(
      Template{"Dialog", [this](Object& root) {
                 Counting(TextButton(PopupFrame(root, "Title", {300, 0}).body, "Inside"));
               }});
  opener.OpenPopup();
  // A second call while the popup is open must not stack another, or one would remain among the
  // canvas's children at the end.
  opener.OpenPopup();
  StepSeconds(0.2f);
  Click("Behind");
  EXPECT_EQ(clicks, 0);
  Click("Inside");
  EXPECT_EQ(clicks, 1);

  opener.Current()->Get<Popup>()->Close();
  opener.Current()->Get<Popup>()->Close();
  // The popup still exists while it closes, but its button no longer answers.
  Click("Inside");
  EXPECT_EQ(clicks, 1);
  StepSeconds(0.2f);
  EXPECT_THAT(canvas.Children(), ElementsAre(&panel));
}

TEST_F(ControlsTest, SnapperKeepsWholeSlotsAndReportsEachChangeOnce) {
  UiRect& row = RectOf(AddElement(canvas, "Row"));
  auto& snapper = row.Owner().Add<SlotSnapper>();
  snapper.verticalInterval = 60;
  int changes = 0;
  snapper.OnSlotChanged.Subscribe([&] { ++changes; });
  for (const float y : {-60.f, -80.f, -100.f, -130.f}) {
    row.position.y = y;
    Step();
  }
  // The four places cover two slots, -60 and -120, and -130 ends in the second. The one change is
  // the move between them; taking up the first slot is not reported.
  EXPECT_EQ(row.position.y, -120);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace kastrell
