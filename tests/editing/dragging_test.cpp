/*
 * Drags parts about the canvas with a simulated mouse or finger, then checks where they land and
 * how many undo steps remain. The first tests use plain blocks, 8 by 4 units about their position,
 * so what a press or a band hits follows from the numbers. The Snapping tests share
 * HoldBarrelNearReceiver, which stops in mid-drag and fills the fields; each test then ends the
 * drag in its own way. The fields mean nothing before that call.
 */
#include "editing/editing_fixture.h"
#include "model/settings_manager.h"
#include "model/weapon_part.h"

namespace kastrell {
namespace {

using PartDragging = EditingFixture;

TEST_F(PartDragging, MovesTheSelectionButNotItsLockedParts) {
  auto& a = AddBlock({-10, 0});
  auto& b = AddBlock({0, 0});
  auto& locked = AddBlock({10, 0});
  locked.isLocked = true;
  // Starts on empty canvas and so draws a band, from x -16 to 16 and y 6 to -6, around all three
  // blocks. The locked one is inside it on purpose.
  DragBetween({-16, 6}, {16, -6});
  // Grips `a`, which covers x -14 to -6 and y -2 to 2, away from its centre. The parts move by the
  // pointer's travel of (1, 5) and do not jump to the pointer, so `b` goes from (0, 0) to (1, 5).
  DragBetween({-8, 1}, {-7, 6});
  EXPECT_THAT(PositionOf(a), IsAt(-9, 5));
  EXPECT_THAT(PositionOf(b), IsAt(1, 5));
  EXPECT_THAT(PositionOf(locked), IsAt(10, 0));
  EXPECT_EQ(HistorySize(), 1) << "one step for the whole drag";
  EXPECT_FALSE(a.isDragging);
}

TEST_F(PartDragging, AGroupMovesAsOneUnderAFinger) {
  UseTouchLayout();
  auto& a = AddBlock({-10, 0});
  auto& b = AddBlock({10, 0});
  Group({a, b});
  // The finger touches `a` alone; `b` follows by the same (0, 4) because the two are grouped.
  TouchDrag(ToScreen({-10, 0}), ToScreen({-10, 4}));
  EXPECT_THAT(PositionOf(a), IsAt(-10, 4));
  EXPECT_THAT(PositionOf(b), IsAt(10, 4));
  EXPECT_EQ(HistorySize(), 1);
}

TEST_F(PartDragging, ASecondFingerPutsThePartBackAndPinches) {
  UseTouchLayout();
  auto& part = AddBlock({-10, 0});
  const Vec2 held = ToScreen({-10, 4});
  TouchDown(ToScreen({-10, 0}), 0);
  TouchMove(held, 0);
  ASSERT_THAT(PositionOf(part), IsAt(-10, 4)) << "the drag was under way";

  // The second finger lands 200 pixels from the first and moves out to 300. That spread zooms in,
  // hence the smaller orthographicSize below, and the part has to leave the drag for its old
  // place.
  TouchDown(held + Vec2(200, 0), 1);
  TouchMove(held + Vec2(300, 0), 1);
  EXPECT_THAT(PositionOf(part), IsAt(-10, 0));
  EXPECT_LT(View().orthographicSize, 20);
  TouchUp(1);
  TouchMove(held + Vec2(0, 100), 0);
  TouchUp(0);
  EXPECT_THAT(PositionOf(part), IsAt(-10, 0)) << "the finger left over drags nothing";
  EXPECT_EQ(HistorySize(), 0);
}

TEST_F(PartDragging, UndoAfterUngroupingStepsThroughPlacesThePartsHad) {
  for (const bool byTouch : {false, true}) {
    SCOPED_TRACE(byTouch ? "by touch" : "with the mouse");
    if (byTouch) UseTouchLayout();
    auto& a = AddBlock({-10, 0});
    auto& b = AddBlock({10, 0});

    DragOrSwipe({-10, 0}, {-10, 5});
    // With `a` now at (-10, 5), the band has to reach up to y 9 and down to y -4 to enclose both
    // blocks.
    DragOrSwipe({-16, 9}, {16, -4});
    // Not the holder, which is named alike.
    ClickOrTap("Property Buttons/Group");
    DragOrSwipe({-10, 5}, {-4, 5});
    ClickOrTap("Property Buttons/Group");
    ASSERT_FALSE(a.Holder());

    // Positions after each click, in order. The group's drag moved both parts by (6, 0), so the
    // last Redo gives (-4, 5) and (16, 0). Grouping and ungrouping show up as no stop of their own
    // between these places.
    const struct {
      const char* step;
      Vec2 a, b;
    } states[] = {
        {"Undo", {-10, 5}, {10, 0}},
        {"Undo", {-10, 0}, {10, 0}},
        {"Redo", {-10, 5}, {10, 0}},
        {"Redo", {-4, 5}, {16, 0}},
    };
    for (const auto& state : states) {
      ClickOrTap(state.step);
      EXPECT_THAT(PositionOf(a), IsAt(state.a.x, state.a.y)) << state.step;
      EXPECT_THAT(PositionOf(b), IsAt(state.b.x, state.b.y)) << state.step;
    }
  }
}

TEST_F(PartDragging, AClickBringsAStrayPartHomeAndRecordsNothing) {
  auto& part = AddBlock({3, 2});
  Object& elsewhere = Object::Create("Elsewhere");
  elsewhere.transform.SetPosition({7, 7, 0});
  // Keeps the part at (3, 2) in the world, which is (-4, -5) as seen from the new parent at (7,
  // 7). The click must change the parent back without letting such an offset show as a move.
  part.Owner().SetParentKeepingLook(&elsewhere);
  ClickAt({3, 2});
  EXPECT_EQ(part.Owner().Parent(), World::FindWithTag(Tags::partContainer));
  EXPECT_THAT(PositionOf(part), IsAt(3, 2));
  EXPECT_EQ(HistorySize(), 0);
}

/// A barrel that is being held 0.3 units above its place on a receiver.
class Snapping : public EditingFixture {
 protected:
  using PartType = WeaponPartSO::PartType;

  /// With a finger when `byTouch` is set, else with the mouse.
  void HoldBarrelNearReceiver(bool byTouch = false) {
    const Object& receiver = Place("upper_receiver", {-10, 0}).Owner();
    barrel = Place("mid_barrel", {0, -8}).Owner();
    Step();
    seat = PointOf(receiver, PartType::Barrel).Position();
    const auto& breech = barrel->Get<WeaponPart>()->partTypeAttachPointList.front();
    // The barrel's position at which its breech lies exactly on the receiver's seat: the gap
    // between the two points, added to where the barrel stands now.
    home = barrel->transform.Position() + seat - breech.Position();
    EXPECT_FALSE(breech.marker) << "none until a drag shows one";

    const Vec2 grip = barrel->Get<Collider>()->WorldBounds().Center();
    // The grip is shifted by the same gap plus 0.3 upwards. Since a drag keeps the grip, the
    // breech then hangs 0.3 above the seat.
    const Vec2 held = ToScreen(grip + Vec2(seat - breech.Position()) + Vec2(0, 0.3f));
    if (byTouch) {
      TouchDown(ToScreen(grip));
      TouchMove(held);
    } else {
      Press(ToScreen(grip));
      MoveMouse(held);
    }
    // Read only now, as the drag is what creates the marker. It stays empty when attach points are
    // not shown.
    marker = breech.marker;
  }

  // Finds the first point that accepts the given type. The part must have one, because the result
  // is dereferenced without a check; the reference points into the part's own list.
  static const WeaponPart::PartTypeAttachPoint& PointOf(const Object& part, PartType accepts) {
    return *std::ranges::find(part.Get<WeaponPart>()->partTypeAttachPointList, accepts,
                              &WeaponPart::PartTypeAttachPoint::partType);
  }

  Ref<Object> barrel;
  Ref<Object> marker;
  Vec3 seat{0};
  // Where the barrel ends up if it snaps. Without a snap it is let go at 0.3 above this.
  Vec3 home{0};
};

TEST_F(Snapping, MarkersTurnGreenAndTheSnapIsOneStepWithTheDrag) {
  HoldBarrelNearReceiver();
  EXPECT_TRUE(marker->IsActive());
  EXPECT_EQ(marker->Get<SpriteRenderer>()->color,
            SettingsManager::Instance().AttachPointInRangeColor);
  Release();
  EXPECT_FALSE(marker->IsActive());
  EXPECT_THAT(barrel->transform.Position(), IsAt(home.x, home.y));

  // One Undo leads straight back to the start of the drag. Were the snap a step of its own, the
  // barrel would first stop 0.3 above `home`.
  Click("Undo");
  EXPECT_THAT(barrel->transform.Position(), IsAt(0, -8));
  Click("Redo");
  EXPECT_THAT(barrel->transform.Position(), IsAt(home.x, home.y));
}

TEST_F(Snapping, WorksUnderAFinger) {
  UseTouchLayout();
  HoldBarrelNearReceiver(true);
  EXPECT_EQ(marker->Get<SpriteRenderer>()->color,
            SettingsManager::Instance().AttachPointInRangeColor);
  TouchUp();
  EXPECT_THAT(barrel->transform.Position(), IsAt(home.x, home.y));
  Tap("Undo");
  EXPECT_THAT(barrel->transform.Position(), IsAt(0, -8));
}

TEST_F(Snapping, NeedsTheMarkersToBeShown) {
  SettingsManager::Instance().ShowAttachPoints = false;
  HoldBarrelNearReceiver();
  EXPECT_FALSE(marker);
  Release();
  // The pointer let go at the same spot as in the snapping tests, so the remaining 0.3 shows that
  // no snap took place.
  EXPECT_THAT(barrel->transform.Position(), IsAt(home.x, home.y + 0.3f));
}

TEST_F(Snapping, ADragThatIsCutShortRecordsNothingAndHidesTheMarkers) {
  HoldBarrelNearReceiver();
  // An object with the part menu's tag appears while the button is still down. The step gives the
  // editor a frame to notice it, so the release comes after the drag has been cut short.
  Object::Create("Picker").SetTag(Tags::partMenu);
  Step();
  Release();
  EXPECT_FALSE(marker->IsActive());
  EXPECT_EQ(HistorySize(), 0);
}

}  // namespace
}  // namespace kastrell
