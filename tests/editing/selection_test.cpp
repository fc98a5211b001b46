/*
 * Drives the editor with simulated mouse, keyboard and touch input and checks which parts end up
 * selected, framed, moved or opened. Parts are placed in world units, and ToScreen turns such
 * points into pixels where a call wants them. After each gesture the tests compare Selected() and
 * Frames() with what it should leave behind. Each test builds its gestures on one another, so
 * their order matters.
 */
#include "editing/editing_fixture.h"
#include "model/bolt.h"
#include "model/dust_cover.h"
#include "model/i_interactable.h"
#include "model/settings_manager.h"

namespace kastrell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using PointerSelection = EditingFixture;

TEST_F(PointerSelection, ClicksSelectAloneToggleWithShiftAndClearOnEmptyCanvas) {
  auto& a = AddBlock({-10, 0});
  auto& b = AddBlock({10, 0});
  Press(ToScreen({-10, 0}));
  EXPECT_THAT(Selected(), ElementsAre(&a)) << "already on the press";
  Release();

  KeyDown(Key::LeftShift);
  ClickAt({10, 0});
  EXPECT_THAT(Selected(), ElementsAre(&a, &b));
  ClickAt({-10, 0});
  EXPECT_THAT(Selected(), ElementsAre(&b));
  ClickAt({-10, 0});
  KeyUp(Key::LeftShift);

  ClickAt({10, 0});
  EXPECT_THAT(Selected(), ElementsAre(&b));
  // Pressing the button neither clears the selection, as a click on bare canvas would, nor takes
  // back the last selecting click.
  Click("Undo");
  EXPECT_THAT(Selected(), ElementsAre(&b));
  ClickAt({0, 8});
  EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(PointerSelection, BandReplacesTheSelectionOnlyWhenItHoldsSomethingNew) {
  auto& a = AddBlock({-10, 0});
  auto& b = AddBlock({0, 0});
  auto& c = AddBlock({10, 0});
  // Gives the first band an old selection to replace: that band spans x from -16 to 5, so it takes
  // the blocks at -10 and 0 and drops the one at 10.
  ClickAt({10, 0});
  DragBetween({-16, 6}, {5, -6});
  EXPECT_THAT(Selected(), UnorderedElementsAre(&a, &b));
  EXPECT_FALSE(IsShown("RubberBand"));
  // Holds only the block at -10, which is already selected, so the pair stays as it is.
  DragBetween({-16, 6}, {-5, -6});
  EXPECT_THAT(Selected(), UnorderedElementsAre(&a, &b));
  DragBetween({16, -6}, {5, 6});
  EXPECT_THAT(Selected(), ElementsAre(&c));
}

TEST_F(PointerSelection, BandJudgesDrawnShapesByWhereTheyAre) {
  auto& moved = AddStroke({-15, 0}, {-1, -1}, {1, 1});
  auto& farFromOrigin = AddStroke({0, 0}, {8, 5}, {16, 5});
  // Around the origin lie the pivot of one stroke and the local outline of the other, but neither
  // drawn shape, so judging by either of those would select something here.
  DragBetween({-4, 4}, {4, -4});
  EXPECT_THAT(Selected(), IsEmpty());
  DragBetween({-19, 4}, {-11, -4});
  EXPECT_THAT(Selected(), ElementsAre(&moved));
  // The stroke runs from x = 8 to 16, past both sides of this band, but its middle at (12, 5) is
  // inside.
  DragBetween({10, 9}, {14, 1});
  EXPECT_THAT(Selected(), ElementsAre(&farFromOrigin)) << "by its middle";
}

TEST_F(PointerSelection, AFingerDrawsTheBandAndATapOnTheCanvasClears) {
  UseTouchLayout();
  auto& a = AddBlock({-10, 0});
  auto& b = AddBlock({10, 0});
  TouchDrag(ToScreen({-16, 6}), ToScreen({5, -6}));
  EXPECT_THAT(Selected(), ElementsAre(&a));
  EXPECT_FALSE(IsShown("RubberBand"));
  StepSeconds(0.3f);
  Tap(ToScreen({10, 0}));
  EXPECT_THAT(Selected(), ElementsAre(&b));
  StepSeconds(0.3f);
  Tap(ToScreen({0, 8}));
  EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(PointerSelection, GroupsAreSelectedAndDeselectedWhole) {
  auto& a = AddBlock({-10, 0});
  auto& b = AddBlock({10, 0});
  auto& holder = Group({a, b});
  // Reaches the member at -10 alone; the other member and the holder come with it.
  DragBetween({-18, 6}, {-8, -6});
  EXPECT_THAT(Selected(), UnorderedElementsAre(&a, &b, &holder));
  EXPECT_THAT(Frames(), ElementsAre(FrameOf(holder))) << "none of a member's own";

  KeyDown(Key::LeftShift);
  ClickAt({10, 0});
  EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(PointerSelection, FrameFollowsThePartWithinTheFrameAndObeysTheSettings) {
  Resize({2880, 1620});
  auto& settings = SettingsManager::Instance();
  settings.SelectedHighlightColor = {1, 0, 1, 1};
  AddBlock({0, 0});
  // The button stays down from here on, so the frame is checked in the middle of a drag. The block
  // is 8 by 4 units: centred on (5, 3) it spans (1, 1) to (9, 5).
  Press(ToScreen({0, 0}));
  MoveMouse(ToScreen({5, 3}));
  ASSERT_THAT(Frames(), SizeIs(1));
  const Rect frame = Frames().front();
  EXPECT_LT(glm::distance(frame.min, ToScreen({1, 1})), 1);
  EXPECT_LT(glm::distance(frame.max, ToScreen({9, 5})), 1);
  EXPECT_EQ(Pixel(ToScreen({5, 1}) + Vec2(0, 2)), settings.SelectedHighlightColor);

  settings.ShowSelectedHighlightBox = false;
  Step();
  EXPECT_THAT(Frames(), IsEmpty());
}

TEST_F(PointerSelection, EverySelectedPartIsFramedAndDeselectingTakesTheFramesAway) {
  UnitList parts;
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 25; ++column) {
      parts.emplace_back(AddBlock({-24 + 2.f * column, -11 + 2.f * row}, Rect::Around({}, {1, 1})));
    }
  }
  DragBetween({-26, 13}, {26, -13});
  ASSERT_EQ(Selected().size(), parts.size());

  const Bitmap screen = Screenshot();
  for (const auto& part : parts) {
    const Rect frame = FrameOf(*part);
    // Just inside the top and the left edge, which a part's neighbours leave clear.
    for (const Vec2 edge :
         {Vec2(frame.Center().x, frame.max.y - 1), Vec2(frame.min.x + 1, frame.Center().y)}) {
      const IVec2 pixel = glm::floor(edge);
      // Screen y counts from the bottom and bitmap rows from the top, so pixel y = 0 is read from
      // the last row.
      ASSERT_EQ(screen.At(pixel.x, screen.size.y - 1 - pixel.y),
                SettingsManager::Instance().SelectedHighlightColor);
    }
  }
  ClickAt({0, 14});
  EXPECT_THAT(Selected(), IsEmpty());
  EXPECT_THAT(Frames(), IsEmpty());
}

// The frames are kept from frame to frame while nothing they are placed from changes, so each
// kind of change must show in them at once.
TEST_F(PointerSelection, TheFramesFollowEveryChangeToWhatTheyFrame) {
  // Off its pivot, so that a flip moves its outline.
  auto& flippable = AddTraced({-6, 0}, {{1, -1}, {9, 3}});
  AddBlock({10, -6});
  // Expects one frame for each selected unit without a holder, in the order of the selection. The
  // size check leaves the lambda on a mismatch, which keeps the indexing below in range.
  const auto framesAreRight = [this] {
    std::vector<Rect> expected;
    for (const SelectableUnit* unit : Selected()) {
      if (!unit->Holder()) expected.push_back(FrameOf(*unit));
    }
    ASSERT_EQ(Frames().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_LT(glm::distance(Frames()[i].min, expected[i].min), 0.01f) << i;
      EXPECT_LT(glm::distance(Frames()[i].max, expected[i].max), 0.01f) << i;
    }
  };
  ClickAt({-1, 1});
  ASSERT_THAT(Selected(), ElementsAre(&flippable));
  const Rect unflipped = Frames().at(0);

  Click("Flip");
  Step();
  EXPECT_GT(glm::distance(Frames().at(0).min, unflipped.min), 10) << "the flip";
  framesAreRight();
  // Mirrored about its pivot at x = -6, the outline that spanned -5 to 3 spans -15 to -7, so a
  // drag from x = -10 takes hold of the part.
  DragBetween({-10, 0}, {-6, 4});
  framesAreRight();
  Wheel(ToScreen({0, 0}), 2);
  Step();
  framesAreRight();
  KeyDown(Key::LeftShift);
  ClickAt({10, -6});
  KeyUp(Key::LeftShift);
  framesAreRight();
  PressKey(Key::G);
  Step();
  EXPECT_EQ(Frames().size(), 1u) << "the group's own frame";
  framesAreRight();
  Click("Undo");
  Step();
  framesAreRight();
  ClickAt({0, 14});
  EXPECT_THAT(Frames(), IsEmpty());
}

TEST_F(PointerSelection, OnlyAClickWorksAPartAndAnOpenPickerFreezesTheSelection) {
  struct Latch final : Component, IInteractable {
    int count = 0;
    void Interact() override { ++count; }
  };
  auto& part = AddBlock({0, 0});
  auto& latch = part.Owner().Add<Latch>();
  DragBetween({0, 0}, {5, 0});
  EXPECT_EQ(latch.count, 0) << "a drag";
  ClickAt({5, 0});
  EXPECT_EQ(latch.count, 1);

  Selection().DeselectAll();
  Object::Create("Picker").SetTag(Tags::partMenu);
  ClickAt({5, 0});
  DragBetween({-5, 5}, {12, -5});
  // The click still reaches the latch while the picker is open, but neither it nor the band around
  // the part selects anything.
  EXPECT_EQ(latch.count, 2);
  EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(PointerSelection, AClickedBoltSlidesAndOpensTheCoverOfItsOwnWeaponOnly) {
  struct Weapon {
    Ref<Bolt> bolt;
    Ref<DustCover> cover;
  };
  const auto build = [this](Vec2 at) {
    const UnitList parts = PlaceWeapon(at);
    return Weapon{parts[2]->Get<Bolt>(), parts[1]->Get<DustCover>()};
  };

  for (const bool byTouch : {false, true}) {
    SCOPED_TRACE(byTouch ? "by touch" : "with the mouse");
    if (byTouch) UseTouchLayout();
    // The other weapon comes first, so that its cover is the first one in the container.
    const Weapon other = build({0, -15});
    const Weapon weapon = build({0, 0});
    Transform& bolt = weapon.bolt->GetTransform();
    const Vec3 closed = bolt.Position();
    const float travel = weapon.bolt->Get<SpriteRenderer>()->sprite.bounds.Size().x / 2;
    // Looks the centre up anew on each call, because the bolt slides by half its sprite's width
    // between clicks.
    const auto clickBolt = [&] {
      ClickOrTapAt(weapon.bolt->Get<Collider>()->WorldBounds().Center());
    };

    clickBolt();
    EXPECT_TRUE(weapon.bolt->isOpen);
    EXPECT_THAT(bolt.Position(), IsAt(closed.x - travel, closed.y));
    EXPECT_TRUE(weapon.cover->IsOpen());
    EXPECT_FALSE(other.cover->IsOpen());

    // The click is one step: undoing it closes the bolt, and the cover that it opened.
    ClickOrTap("Undo");
    EXPECT_FALSE(weapon.bolt->isOpen);
    EXPECT_THAT(bolt.Position(), IsAt(closed.x, closed.y));
    EXPECT_FALSE(weapon.cover->IsOpen());

    clickBolt();
    // Clicking again closes the bolt but leaves the cover open, unlike undoing.
    clickBolt();
    EXPECT_FALSE(weapon.bolt->isOpen);
    EXPECT_THAT(bolt.Position(), IsAt(closed.x, closed.y));
    EXPECT_TRUE(weapon.cover->IsOpen());
  }
}

TEST_F(PointerSelection, APressOnTheInterfaceLeavesWhatIsBeneathAlone) {
  const Vec2 button = ScreenPosition(Find("Undo"));
  const Vec2 beneath = View().ScreenToWorld(button);
  auto& covered = AddBlock(beneath);
  AddBlock({-5, 0});
  ClickAt({-15, 10});
  // Selected from code, because a click at that place would land on the button.
  Selection().Select(covered);

  Drag(button, ToScreen({5, -8}));
  Click(button);
  Click(button);
  StepSeconds(1);
  EXPECT_THAT(PositionOf(covered), IsAt(beneath.x, beneath.y));
  EXPECT_THAT(Selected(), ElementsAre(&covered));
  EXPECT_EQ(View().orthographicSize, 20);
  EXPECT_EQ(HistorySize(), 0);
}

}  // namespace
}  // namespace kastrell
