// Each press belongs to the one gesture it began: a drag never works a moving part, a press on the
// interface never reaches the canvas, and a second finger or Escape puts a gesture back.

#include "editing/editing_fixture.h"
#include "editing/handles/transform_interactor.h"
#include "model/bolt.h"
#include "model/dust_cover.h"
#include "model/folding_grip.h"
#include "model/grouped_object.h"
#include "model/layer_manager.h"
#include "model/layer_object.h"
#include "model/parts_snapshot.h"
#include "support/upright.h"

namespace kastrell {
namespace {

using testing::ElementsAre;

/// A weapon with a bolt and a dust cover at the origin, and a folding grip beside it.
class Presses : public EditingFixture {
 protected:
  // Relies on the order in which PlaceWeapon returns its parts. A second call points the four
  // fields at the new parts.
  void Build() {
    const UnitList weapon = PlaceWeapon({0, 0});
    receiver = weapon[0];
    cover = weapon[1];
    bolt = weapon[2];
    grip = Place("folding_grip", {-20, 0});
    Step();
  }

  /// Both layouts, each on a fresh build.
  void InBothLayouts(const std::function<void()>& check) {
    // The mouse has to come first: once UseTouchLayout has run, the fixture's helpers use a finger
    // until the test ends.
    for (const bool touch : {false, true}) {
      SCOPED_TRACE(touch ? "by touch" : "with the mouse");
      if (touch) UseTouchLayout();
      byTouch = touch;
      Build();
      check();
    }
  }

  /// A point where the pointer finds `unit`, as the canvas shows it.
  static Vec2 SpotOn(const SelectableUnit& unit) {
    const Rect bounds = unit.Get<Collider>()->WorldBounds();
    // Tries the 49 inner points of an 8 by 8 grid, column by column, and leaves out the edges. On
    // bounds of 8 by 4 the first is (1, 0.5) from the lower left. A point counts when the collider
    // found there belongs to the unit itself, so a member of a group, whose place the group takes,
    // is not found.
    constexpr int steps = 8;
    for (int x = 1; x < steps; ++x) {
      for (int y = 1; y < steps; ++y) {
        const Vec2 at = bounds.min + bounds.Size() * Vec2(x, y) / float(steps);
        const Collider* hit = Collider::At(at);
        if (hit && &hit->Owner() == &unit.Owner()) return at;
      }
    }
    // Marks the test as failed but does not stop it, so a point still has to be returned.
    ADD_FAILURE() << unit.Owner().name << " is covered";
    return bounds.Center();
  }

  /// Presses at `from` and moves, then calls the press off, by touch with a second finger whose
  /// pinch zooms, else with Escape; then moves on and lets go.
  void CutShort(Vec2 from) {
    // `from` is in screen pixels, unlike the world points that ClickAt and DragBetween take.
    if (!byTouch) {
      Press(from);
      MoveMouse(from + Vec2(60, 40));
      PressKey(Key::Escape);
      // The pointer travels further after the cancel, so a gesture that was still alive would move
      // things again and be seen by the checks.
      MoveMouse(from + Vec2(90, 60));
      return Release();
    }
    TouchDown(from, 0);
    TouchMove(from + Vec2(60, 40), 0);
    SecondFingerSpreads(from + Vec2(300, 0));
    TouchMove(from + Vec2(90, 60), 0);
    TouchUp(0);
  }

  static PartsSnapshot Everything() { return PartsSnapshot::Of(World::FindAllWithTag(Tags::part)); }
  // Takes the same snapshot again and looks for differences, so a test need not know which of the
  // parts' properties a gesture could have touched.
  static bool StandsAsIn(const PartsSnapshot& snapshot) {
    return snapshot.DifferingFrom(snapshot.Retaken()).IsEmpty();
  }
  bool IsAnyWorked() const { return bolt->Get<Bolt>()->isOpen || IsOpenOrFolded(); }
  bool IsOpenOrFolded() const {
    return cover->Get<DustCover>()->IsOpen() || grip->Get<FoldingGrip>()->isFolded;
  }

  Ref<SelectableUnit> receiver;
  Ref<SelectableUnit> cover;
  Ref<SelectableUnit> bolt;
  Ref<SelectableUnit> grip;
  // Read by CutShort. ClickOrTap and DragOrSwipe go by a flag of the fixture's own, which
  // UseTouchLayout sets, so a test that loops over the layouts itself and calls CutShort has to
  // set both.
  bool byTouch = false;
};

TEST_F(Presses, ADragMovesAMovingPartAndNeverWorksIt) {
  InBothLayouts([&] {
    for (const Ref<SelectableUnit>& unit : {bolt, cover, grip}) {
      SCOPED_TRACE(unit->Owner().name);
      const Vec3 start = PositionOf(*unit);
      const Vec2 from = SpotOn(*unit);
      // Begins on the moving part itself, where a plain click would work it. The distance is the
      // pointer's travel, so the part must rise by exactly 9.
      DragOrSwipe(from, from + Vec2(0, 9));
      EXPECT_FALSE(IsAnyWorked());
      EXPECT_THAT(PositionOf(*unit), IsAt(start.x, start.y + 9)) << "under the pointer";
      // Puts the part back before the next one is tried, so each drag starts from the weapon as it
      // was built.
      ClickOrTap("Undo");
      EXPECT_THAT(PositionOf(*unit), IsAt(start.x, start.y));
    }
    ClickOrTapAt(SpotOn(*grip));
    EXPECT_TRUE(grip->Get<FoldingGrip>()->isFolded) << "a click still works it";
  });
}

TEST_F(Presses, APressThatBeginsOnTheInterfaceEndsThere) {
  for (const bool byTouch : {false, true}) {
    SCOPED_TRACE(byTouch ? "by touch" : "with the mouse");
    if (byTouch) UseTouchLayout();
    Build();
    ClickOrTapAt({30, 12});
    Object& row = *LayerManager::Instance().LayerObjects().at(2)->layerSlotTransform;
    // A button, a slider and a row of the layers panel, which each treat a press in their own way.
    for (const Object* control : {&Find("Undo"), &Find("Line Width Slider"), &row}) {
      SCOPED_TRACE(control->name);
      // Taken anew for each control, so that a change is reported under the control that caused
      // it.
      const PartsSnapshot before = Everything();
      const Vec2 from = ScreenPosition(*control);
      StepSeconds(0.3f);
      // The release comes over the bolt, and in the second drag over the cover. If a release alone
      // counted as a click there, the part would be worked and the snapshot would differ.
      byTouch ? TouchDrag(from, ToScreen(SpotOn(*bolt))) : Drag(from, ToScreen(SpotOn(*bolt)));
      StepSeconds(0.3f);
      EXPECT_TRUE(StandsAsIn(before));
      byTouch ? TouchDrag(from, ToScreen(SpotOn(*cover))) : Drag(from, ToScreen(SpotOn(*cover)));
      EXPECT_TRUE(StandsAsIn(before));
    }
  }
}

TEST_F(Presses, APressThatASecondFingerJoinedIsNeverAClick) {
  UseTouchLayout();
  Build();
  for (const Ref<SelectableUnit>& unit : {bolt, cover}) {
    // Both orders of lifting are tried, since the last finger to go up is the one that could be
    // mistaken for a tap.
    for (const int firstUp : {1, 0}) {
      SCOPED_TRACE(unit->Owner().name + (firstUp ? ", second finger up first" : ""));
      StepSeconds(0.3f);
      const PartsSnapshot before = Everything();
      // Worked out in each pass, because the pinch of the pass before has changed the view.
      const Vec2 held = ToScreen(SpotOn(*unit));
      TouchDown(held, 0);
      // The first finger never moves, so the second one is all that tells this press from a tap on
      // the part.
      TouchDown(held + Vec2(60, 0), 1);
      TouchMove(held + Vec2(120, 0), 1);
      TouchUp(firstUp);
      TouchUp(1 - firstUp);
      EXPECT_TRUE(StandsAsIn(before));
      EXPECT_EQ(HistorySize(), 0);
    }
  }
}

TEST_F(Presses, EscapeOrASecondFingerPutsTheGestureBackAndRecordsNothing) {
  Ref<SelectableUnit> block;
  const auto onBlock = [&] { return ToScreen(PositionOf(*block)); };
  const struct {
    const char* gesture;
    bool isTransformTool;
    // A function and not a point: `block` is empty until a layout has been built, and the handles
    // can be found only once the tool is open and the block selected.
    std::function<Vec2()> start;
  } cases[] = {
      {"a part drag", false, onBlock},
      {"a band", false,
       [] {
         return ToScreen({-30, 12});
       }},
      {"a drag of a part's body", true, onBlock},
      {"a corner", true, [] { return ScreenPosition(Find("TopRightCorner")); }},
      {"an edge", true, [] { return ScreenPosition(Find("LeftLine")); }},
      {"the rotate handle", true, [] { return ScreenPosition(Find("Rotator")); }},
  };
  InBothLayouts([&] {
    block = AddBlock({-12, 7});
    const PartsSnapshot before = Everything();
    for (const auto& [gesture, isTransformTool, start] : cases) {
      SCOPED_TRACE(gesture);
      ClickOrTap(isTransformTool ? "Transform" : "Select");
      // Selects the block, which gives the transform cases their handles and gives the band a
      // selection that it must leave as it was.
      ClickOrTapAt(PositionOf(*block));
      ASSERT_THAT(Selected(), ElementsAre(block.Get()));
      StepSeconds(0.3f);
      const float size = View().orthographicSize;

      CutShort(start());
      if (byTouch) {
        EXPECT_LT(View().orthographicSize, size) << "the pinch zooms";
      }
      EXPECT_TRUE(StandsAsIn(before));
      EXPECT_EQ(HistorySize(), 0);
      EXPECT_THAT(Selected(), ElementsAre(block.Get()));
      EXPECT_FALSE(IsShown("RubberBand"));
      // Undoes the pinch's zoom, so that every case starts with the same view.
      View().orthographicSize = size;
    }
  });
}

TEST_F(Presses, EscapeOrASecondFingerPutsAGroupsOwnFrameBackWithItsParts) {
  InBothLayouts([&] {
    SelectableUnit& group = Group({AddBlock({-12, 7}), AddBlock({0, 7})});
    const PartsSnapshot before = Everything();
    ClickOrTap("Transform");
    ClickOrTapAt(PositionOf(group));
    for (const char* handle : {"Rotator", "TopRightCorner", "RightLine"}) {
      SCOPED_TRACE(handle);
      StepSeconds(0.3f);
      CutShort(ScreenPosition(Find(handle)));
      // Checked apart from the parts, which could stand in their right places under a group whose
      // own placement was still turned or stretched.
      EXPECT_THAT(group.GetTransform().Local(), IsUpright());
      EXPECT_TRUE(StandsAsIn(before));
      EXPECT_EQ(HistorySize(), 0);
    }
  });
}

TEST_F(Presses, ASecondFingerOrEscapeLeavesNoStroke) {
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "a second finger" : "Escape");
    if (touch) UseTouchLayout();
    byTouch = touch;
    ClickOrTap("Draw");
    // Counted with the tool already open and compared after the cancel, so the test does not
    // depend on how many parts the scene holds.
    const int shapes = World::CountWithTag(Tags::part);
    CutShort(ToScreen({-5, 0}));
    Step();
    EXPECT_EQ(World::CountWithTag(Tags::part), shapes) << "nothing handed over";
    EXPECT_EQ(HistorySize(), 0);
  }
}

TEST_F(Presses, EscapeWhileFramingEndsThePressWithTheFraming) {
  Build();
  const PartsSnapshot before = Everything();
  Click("Screenshot");
  StepSeconds(0.3f);
  Click("NotificationModal(Clone)/OK");
  StepSeconds(0.3f);
  const Vec2 held = ToScreen(SpotOn(*bolt));
  Press(held);
  // Moves by a few pixels only, so the press stays close to a click on the bolt. Escape closes the
  // framing while the button is down, and the release then falls on the bare canvas, where it must
  // not open the bolt.
  MoveMouse(held + Vec2(3, 2));
  PressKey(Key::Escape);
  ASSERT_FALSE(IsShown("Take Screenshot"));
  Release();
  Step();
  EXPECT_FALSE(bolt->Get<Bolt>()->isOpen);
  EXPECT_TRUE(StandsAsIn(before));
  EXPECT_EQ(HistorySize(), 0);
}

TEST_F(Presses, APointerThatJoinsADragNeitherMovesItNorEndsIt) {
  const struct {
    const char* who;
    bool isFingerDragging;
  } cases[] = {{"a finger beside the mouse", false}, {"the mouse beside a finger", true}};
  InBothLayouts([&] {
    for (const auto& [who, isFingerDragging] : cases) {
      SCOPED_TRACE(who);
      // Both this and the position are read in each case, as the case before has left a step
      // behind and moved the grip by (6, 2).
      const size_t steps = HistorySize();
      const Vec3 start = PositionOf(*grip);
      const Vec2 from = SpotOn(*grip);
      const auto moveTo = [&](Vec2 point) {
        isFingerDragging ? TouchMove(ToScreen(point), 0) : MoveMouse(ToScreen(point));
      };
      StepSeconds(0.3f);
      isFingerDragging ? TouchDown(ToScreen(from), 0) : Press(ToScreen(from));
      moveTo(from + Vec2(3, 0));
      if (isFingerDragging) {
        // A whole click on empty canvas by the other pointer. By itself it would clear the
        // selection, so the grip still being selected at the end shows that it was ignored.
        Click(ToScreen({25, -10}));
      } else {
        // The number 4 keeps this finger apart from finger 0, which the other case drags with.
        TouchDown(ToScreen({25, -10}), 4);
        TouchMove(ToScreen({27, -10}), 4);
        TouchUp(4);
      }
      // The drag goes on after the other pointer has let go. The total travel is (6, 2), not a sum
      // of the two moves, since both points are measured from `from`.
      moveTo(from + Vec2(6, 2));
      isFingerDragging ? TouchUp(0) : Release();
      EXPECT_THAT(PositionOf(*grip), IsAt(start.x + 6, start.y + 2)) << "where its pointer let go";
      EXPECT_EQ(HistorySize(), steps + 1);
      EXPECT_THAT(Selected(), ElementsAre(grip.Get()));
    }
  });
}

TEST_F(Presses, APressAfterALostReleaseDropsTheDragAndIsAPressOfItsOwn) {
  Build();
  const Vec3 start = PositionOf(*grip);
  const Vec2 onGrip = SpotOn(*grip);
  const Vec2 onReceiver = SpotOn(*receiver);
  StepSeconds(0.3f);
  Press(ToScreen(onGrip));
  MoveMouse(ToScreen(onGrip + Vec2(5, 0)));
  // The release never comes: the window tells of the next press at once.
  Press(ToScreen(onReceiver));
  Release();
  EXPECT_THAT(PositionOf(*grip), IsAt(start.x, start.y)) << "put back, as a cancelled drag is";
  EXPECT_EQ(HistorySize(), 0);
  EXPECT_THAT(Selected(), ElementsAre(receiver.Get())) << "the new press is a click";
}

TEST_F(Presses, AClickOnAGroupedWeaponWorksTheMemberUnderThePointer) {
  InBothLayouts([&] {
    // Both spots are looked for before the grouping, because afterwards Collider::At finds the
    // group there and SpotOn would report the members as covered.
    const Vec2 onBolt = SpotOn(*bolt);
    const Vec2 onCover = SpotOn(*cover);
    SelectableUnit& group = Group({receiver, cover, bolt});
    ASSERT_EQ(&Collider::At(onBolt)->Owner(), &group.Owner()) << "the group takes the pointer";

    ClickOrTapAt(onBolt);
    EXPECT_TRUE(bolt->Get<Bolt>()->isOpen);
    EXPECT_TRUE(Selection().IsSelected(group));
    ClickOrTapAt(onBolt);
    EXPECT_FALSE(bolt->Get<Bolt>()->isOpen);
    // Compared with the state just before the click, so the test holds whichever way the cover
    // stands.
    const bool wasOpen = cover->Get<DustCover>()->IsOpen();
    ClickOrTapAt(onCover);
    EXPECT_NE(cover->Get<DustCover>()->IsOpen(), wasOpen);

    const Vec3 start = PositionOf(group);
    // Starts on the bolt, where the clicks above worked it. The bolt was left closed, so finding
    // it open at the end would mean that the drag had counted as a click.
    DragOrSwipe(onBolt, onBolt + Vec2(0, 5));
    EXPECT_THAT(PositionOf(group), IsAt(start.x, start.y + 5)) << "a drag still moves the group";
    EXPECT_FALSE(bolt->Get<Bolt>()->isOpen);
  });
}

TEST_F(Presses, AGroupMadeInTheTransformToolTakesTheHandles) {
  Build();
  Click("Transform");
  StepSeconds(0.3f);
  const Vec2 onGrip = SpotOn(*grip);
  ClickAt(onGrip);
  // Adds the receiver to the grip that the click selected, so that the key groups the two. The
  // tool stays open throughout, so the new group has to get its handles without the tool being
  // chosen again.
  Selection().Select(receiver);
  PressKey(Key::G);
  StepSeconds(0.3f);
  ASSERT_TRUE(grip->Holder());
  const SelectableUnit& group = *grip->Holder();
  const auto* element = group.Get<TransformInteractor>();
  // Stops the test here if the group has no such component, as the next lines use the pointer.
  ASSERT_TRUE(element);
  EXPECT_TRUE(element->IsSelected());
  ASSERT_TRUE(element->GetInteractor()) << "its box is shown";

  const Vec3 start = PositionOf(*grip);
  DragBetween(onGrip, onGrip + Vec2(4, 0));
  EXPECT_THAT(PositionOf(*grip), IsAt(start.x + 4, start.y));
  EXPECT_THAT(Selected(), testing::Contains(&group));
}

}  // namespace
}  // namespace kastrell
