/*
 * Works the width, height and rotation rows by pasting, typing, sliding and pressing buttons, then
 * compares what the fields show with the transforms of the parts. The fixture places two parts far
 * apart and opens the panel, and a test picks its selection before it enters numbers. The later
 * tests follow the same entries through groups and through undo and redo, where what counts as one
 * step matters as much as the resulting number.
 */
#include <cmath>

#include "engine/core/text.h"
#include "engine/input/collider.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "model/commands/command_manager.h"
#include "model/dust_cover.h"
#include "model/folding_grip.h"
#include "support/editor_fixture.h"
#include "support/matchers.h"
#include "support/upright.h"

namespace kastrell {
namespace {

/// The numbers that the Size button shows in place of the property buttons.
class NumericPanelTest : public EditorFixture {
 protected:
  NumericPanelTest() {
    stock = Place("carbine_stock", {-10, 0});
    barrel = Place("mid_barrel", {10, 0});
    Click("Size");
  }

  static InputField& Field(std::string_view row) {
    return Find<InputField>(std::string(row) + "/Field");
  }
  static std::string Shown(std::string_view row) { return Field(row).Text(); }

  /// Replaces the field's text as the user does when pasting: click, select all, paste.
  void Enter(std::string_view row, std::string_view text) {
    // The clipboard is filled first, as the paste below reads it.
    clipboard->text = text;
    Click(Field(row).Owner());
    PressKey(Key::A, {.control = true});
    // An empty entry is made by deleting the selected text, as there is nothing to paste.
    if (text.empty()) {
      PressKey(Key::Backspace);
    } else {
      PressKey(Key::V, {.control = true});
    }
    PressKey(Key::Enter);
  }

  /// Drags the row's slider from where it stands to where it shows `value`.
  void Slide(std::string_view row, float value) {
    const auto& slider = Find<Slider>(std::string(row) + "/Slider");
    const Rect& way = slider.track->ScreenRect();
    const auto at = [&](float v) {
      // Maps a value to its place along the track: with a range of 0 to 4 on a track from x = 100
      // to x = 300, the value 1 lies at 150. The drag ends on a pixel, so the value reached may be
      // slightly off the one asked for.
      return Vec2(std::lerp(way.min.x, way.max.x,
                            (v - slider.minValue) / (slider.maxValue - slider.minValue)),
                  way.Center().y);
    };
    StepSeconds(0.3f);
    Drag(at(slider.Value()), at(value));
  }

  // Waits first, so that presses in a row count as separate clicks. Within this fixture the name
  // hides the Press that takes a point on the screen.
  void Press(std::string_view button) {
    StepSeconds(0.3f);
    Click(button);
  }

  // Local, so a part in a group reports its own scale without that of the group.
  static Vec3 Scale(const SelectableUnit& unit) { return unit.GetTransform().LocalScale(); }
  /// In degrees, from 0 to 360.
  static float Angle(const SelectableUnit& unit) {
    // Adding a full turn before taking the remainder folds negative angles: -1 becomes 359, and
    // 360 becomes 0.
    return std::fmod(unit.GetTransform().LocalEulerAngles().z + 360, 360.f);
  }

  Ref<SelectableUnit> stock;
  Ref<SelectableUnit> barrel;
};

TEST_F(NumericPanelTest, ShowsOneUnitAndDashesForSeveral) {
  stock->GetTransform().SetEulerAngles({0, 0, 90});
  SelectOnly({stock});
  EXPECT_EQ(Shown("Width"), "1");
  EXPECT_EQ(Shown("Height"), "1");
  EXPECT_EQ(Shown("Rotation"), "90");
  const float slider = Find<Slider>("Rotation/Slider").Value();

  SelectOnly({stock, barrel});
  EXPECT_EQ(Shown("Width"), "--");
  // With several units selected the slider stays where it was, and the step buttons do nothing, as
  // there is no one number to step from.
  EXPECT_EQ(Find<Slider>("Rotation/Slider").Value(), slider);
  Click("Width/Plus");
  EXPECT_EQ(Scale(*stock).x, 1);
}

TEST_F(NumericPanelTest, EntriesApplyToTheSelectionAndEmptyOnesMeanTheDefault) {
  SelectOnly({stock, barrel});
  // The second case runs on what the first left behind, so the empty entries really have to bring
  // 1.5, 2 and 30 back to 1, 1 and 0.
  const struct {
    const char *width, *height, *rotation;
    Vec2 scale;
    float angle;
  } cases[] = {{"1.5", "2", "30", {1.5f, 2}, 30}, {"", "", "", {1, 1}, 0}};
  for (const auto& test : cases) {
    Enter("Width", test.width);
    Enter("Height", test.height);
    Enter("Rotation", test.rotation);
    for (const auto& unit : {stock, barrel}) {
      EXPECT_THAT(Scale(*unit), IsAt(test.scale.x, test.scale.y));
      EXPECT_NEAR(Angle(*unit), test.angle, 1e-3);
    }
  }
}

TEST_F(NumericPanelTest, TextThatIsNoFiniteNumberChangesNothing) {
  SelectOnly({stock});
  // Differs from the default of 1, so a bad text wrongly taken for an empty one would be noticed.
  Enter("Width", "1.25");
  // Nor does a number with anything around it, or a paste too long for the field, cut or not.
  for (const char* text : {"nan", "inf", "-inf", "1e99", "abc", "1,5", "--", " 2", "+2", "2.5.1",
                           "12345678901234567890"}) {
    SCOPED_TRACE(text);
    Enter("Width", text);
    Enter("Rotation", text);
    EXPECT_THAT(Scale(*stock), IsAt(1.25f, 1));
    EXPECT_NEAR(Angle(*stock), 0, 1e-3);
  }
  // Typed, it passes through "2" but never through "2e9".
  Click(Field("Width").Owner());
  PressKey(Key::A, {.control = true});
  // Typing applies the text as it grows: "2" sets the scale, and the longer texts leave it there
  // although the field goes on showing them.
  Type("2e99");
  EXPECT_EQ(Shown("Width"), "2e99");
  EXPECT_THAT(Scale(*stock), IsAt(2, 1));
}

TEST_F(NumericPanelTest, SlidersRoundAndButtonsStep) {
  SelectOnly({stock});
  // The values lie midway between two tenths and go to the even one: 12.5 tenths to 12, 17.5 to 18
  // and 3.5 to 4.
  const struct {
    float slid;
    const char* shown;
  } cases[] = {{1.25f, "1.2"}, {1.75f, "1.8"}, {0.35f, "0.4"}};
  for (const auto& test : cases) {
    Find<Slider>("Width/Slider").SetValue(test.slid);
    Step();
    EXPECT_EQ(Shown("Width"), test.shown);
    // The part takes the rounded number that is shown, not the one the slider was set to.
    EXPECT_FLOAT_EQ(Scale(*stock).x, std::stof(test.shown));
  }
  Click("Height/Plus");
  EXPECT_EQ(Shown("Height"), "1.01");
  EXPECT_FLOAT_EQ(Scale(*stock).y, 1.01f);
  Click("Rotation/Minus");
  EXPECT_EQ(Shown("Rotation"), "-1");
  // The field shows the signed -1, while Angle gives the same turn as 359.
  EXPECT_NEAR(Angle(*stock), 359, 1e-3);
}

TEST_F(NumericPanelTest, AGroupChangesAsAWholeAndOnce) {
  SelectableUnit& group = Group({stock, barrel});
  const Vec3 containerScale = group.Owner().Parent()->transform.LocalScale();

  // Its members too, as when they are picked out of a box selection.
  SelectOnly({group, stock, barrel});
  // The group alone may take the width. If the stock took it too, it would end up 2 x 2 = 4 times
  // as wide on the canvas.
  Enter("Width", "2");
  EXPECT_THAT(Scale(group), IsAt(2, 1));
  EXPECT_THAT(Scale(*stock), IsAt(1, 1));
  EXPECT_THAT(Scale(*barrel), IsAt(1, 1));
  EXPECT_EQ(group.Owner().Parent()->transform.LocalScale(), containerScale);

  // A member picks its group; whichever was picked first, the loose part turns too.
  const Ref<SelectableUnit> grip = Place("pistol_grip", {0, -8});
  const UnitList orders[] = {{barrel, grip}, {grip, barrel}};
  float angle = 40;
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front() == grip ? "loose part first" : "group first");
    SelectOnly(order);
    // Raised before each entry, to 45 and then 50, so the second order cannot pass on the angle
    // left by the first.
    angle += 5;
    Enter("Rotation", FormatFixed(angle, 0));
    EXPECT_NEAR(Angle(group), angle, 1e-3);
    EXPECT_NEAR(Angle(*grip), angle, 1e-3);
    // The barrel's own angle stays 0 because it turns with its group. Its angle on the canvas is
    // the group's.
    EXPECT_NEAR(Angle(*barrel), 0, 1e-3);
    EXPECT_EQ(group.Owner().Parent()->transform.EulerAngles().z, 0);
  }
}

TEST_F(NumericPanelTest, AGroupedWeaponTurnedWholeWorksItsMovingPartsInLineWithIt) {
  UnitList weapon = PlaceWeapon({0, 5});
  const Ref<SelectableUnit> grip = Place("folding_grip", {0, -5});
  weapon.push_back(grip);
  Group(weapon);
  // Relies on Group leaving the new group selected.
  Enter("Rotation", "90");
  const SelectableUnit& coverPart = *weapon[1];
  const Transform& cover = coverPart.GetTransform();
  const auto clickOn = [this](const SelectableUnit& unit) {
    StepSeconds(0.3f);
    Click(ToScreen(unit.Get<Collider>()->WorldBounds().Center()));
  };
  // The part's own x axis as seen on the canvas: (1, 0) when level and (0, 1) after a quarter
  // turn.
  const auto lengthwise = [](const Transform& part) { return part.VectorToWorld({1, 0, 0}); };
  const auto turn = [](const Transform& part) {
    return std::fmod(part.EulerAngles().z + 360, 360.f);
  };

  clickOn(coverPart);
  ASSERT_TRUE(coverPart.Get<DustCover>()->IsOpen());
  // A flip about the part's own length leaves that axis alone. One about the canvas's x axis would
  // turn (0, 1) into (0, -1).
  EXPECT_THAT(lengthwise(cover), IsAt(0, 1)) << "flipped over along the weapon";
  clickOn(coverPart);
  EXPECT_THAT(lengthwise(cover), IsAt(0, 1));
  EXPECT_NEAR(turn(cover), 90, 1e-3);
  clickOn(*grip);
  ASSERT_TRUE(grip->Get<FoldingGrip>()->isFolded);
  // Folding takes 90 degrees off the weapon's turn: 90 - 90 = 0.
  EXPECT_NEAR(turn(grip->GetTransform()), 0, 1e-3) << "a quarter turn back from its weapon's turn";
  clickOn(*grip);
  EXPECT_NEAR(turn(grip->GetTransform()), 90, 1e-3);
  EXPECT_FALSE(coverPart.Get<DustCover>()->IsOpen());
  EXPECT_FALSE(grip->Get<FoldingGrip>()->isFolded);
}

TEST_F(NumericPanelTest, EachEntryIsOneStepOfUndoAndASlideIsOneToo) {
  SelectOnly({stock, barrel});
  Enter("Width", "1.5");
  Enter("Rotation", "30");
  // Nine values from 1.1 to 1.9 with no frame between them, as while a slider is held. They must
  // be recorded as one command.
  for (int tenths = 11; tenths < 20; ++tenths)
    Find<Slider>("Height/Slider").SetValue(tenths / 10.f);
  Step();
  const auto& history = CommandManager::Instance();
  // One for the width, one for the rotation and one for the whole slide.
  EXPECT_EQ(history.Commands().size(), 3);

  // The state expected after each press. The undos take back height, rotation and width in turn,
  // and the redos bring them back the other way round.
  const struct {
    const char* button;
    Vec2 scale;
    float angle;
  } steps[] = {{"Undo", {1.5f, 1}, 30}, {"Undo", {1.5f, 1}, 0},  {"Undo", {1, 1}, 0},
               {"Redo", {1.5f, 1}, 0},  {"Redo", {1.5f, 1}, 30}, {"Redo", {1.5f, 1.9f}, 30}};
  for (const auto& step : steps) {
    StepSeconds(0.3f);
    Click(step.button);
    for (const auto& unit : {stock, barrel}) {
      EXPECT_THAT(Scale(*unit), IsAt(step.scale.x, step.scale.y)) << step.button;
      EXPECT_NEAR(Angle(*unit), step.angle, 1e-3) << step.button;
    }
  }
}

TEST_F(NumericPanelTest, AnUndoneEntryOnAGroupLeavesItUprightAndTheSameEntryAppliesAgain) {
  SelectableUnit& group = Group({stock, barrel});
  const struct {
    const char *row, *value;
  } entries[] = {{"Rotation", "30"}, {"Width", "2"}, {"Height", "0.5"}};
  for (const auto& [row, value] : entries) {
    SCOPED_TRACE(row);
    Enter(row, value);
    ASSERT_THAT(group.GetTransform().Local(), testing::Not(IsUpright()));
    Press("Undo");
    EXPECT_THAT(group.GetTransform().Local(), IsUpright());
    EXPECT_NE(Shown(row), value) << "the panel follows the undo";
    // The same number again must not be taken for no change: after the undo the group no longer
    // has it.
    Enter(row, value);
    EXPECT_THAT(group.GetTransform().Local(), testing::Not(IsUpright()));
    Press("Undo");
  }

  // A width after an undone turn stretches the parts along their own sides, which stay square.
  Enter("Rotation", "30");
  Press("Undo");
  Enter("Width", "2");
  for (const auto& unit : {stock, barrel}) {
    const Placement world = unit->GetTransform().PlacementUnder(nullptr);
    // The dot product of two rotations is 1 or -1 when they are the same turn, as a quaternion and
    // its negative mean one rotation.
    EXPECT_NEAR(std::abs(glm::dot(world.rotation, noRotation)), 1, 1e-6);
    EXPECT_NEAR(world.shear, 0, 1e-4);
  }
}

TEST_F(NumericPanelTest, EntriesBackToBackAreAStepEachEvenWhenTheSecondGoesBack) {
  SelectOnly({stock});
  // Ways to bring the width back to 1 after a slide. Merged into one step, the two would go from 1
  // to 1 and the slide could not be reached by undo.
  const struct {
    const char* between;
    std::function<void()> second;
  } cases[] = {
      {"slide, slide", [&] { Slide("Width", 1); }},
      {"slide, Back and Size, slide",
       [&] {
         Press("Back");
         Press("Size");
         Slide("Width", 1);
       }},
      {"slide, Back and Size, type",
       [&] {
         Press("Back");
         Press("Size");
         Enter("Width", "1");
       }},
      {"slide, another part placed, type",
       [&] {
         // Placing selects away from the stock, so it is selected again before the entry. The
         // second undo below must still reach the slide, so the placing may not stand between them
         // as a step.
         Press("Add Part");
         Press("Place");
         StepSeconds(0.3f);
         SelectOnly({stock});
         Enter("Width", "1");
       }},
  };
  for (const auto& [between, second] : cases) {
    SCOPED_TRACE(between);
    Slide("Width", 3);
    // Kept as reached, since a drag to 3 may end slightly off it.
    const float slid = Scale(*stock).x;
    ASSERT_GT(slid, 2);
    second();
    ASSERT_FLOAT_EQ(Scale(*stock).x, 1);
    Press("Undo");
    EXPECT_FLOAT_EQ(Scale(*stock).x, slid);
    Press("Undo");
    EXPECT_FLOAT_EQ(Scale(*stock).x, 1);
  }
}

TEST_F(NumericPanelTest, AnEntryThatChangesNothingKeepsTheRedo) {
  SelectOnly({stock});
  Enter("Width", "1.5");
  Enter("Rotation", "30");
  // Leaves the rotation waiting for redo. Any new command recorded in the loop would throw it
  // away, and the Redo at the end would not bring back 30.
  Press("Undo");
  for (const char* row : {"Rotation", "Width", "Height"}) {
    SCOPED_TRACE(row);
    const std::string shown = Shown(row);
    Enter(row, shown);
    Slide(row, std::stof(shown));
    // Typed, it passes through other numbers on its way.
    Click(Field(row).Owner());
    // Retyping "1.5" passes through "1", which does change the width for a moment, yet the entry
    // ends where it began.
    PressKey(Key::A, {.control = true});
    Type(shown);
    PressKey(Key::Enter);
  }
  Press("Redo");
  EXPECT_NEAR(Angle(*stock), 30, 1e-3);
}

}  // namespace

}  // namespace kastrell
