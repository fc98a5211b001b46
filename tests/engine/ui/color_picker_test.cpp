/*
 * Drives the colour picker in a popup through its areas, buttons and hex field, and records its
 * answers in one list. Plain hex entries are changes on the way, those with "chosen" the final
 * answer, so the list also proves their order and that nothing is reported twice.
 */
#include "engine/core/template.h"
#include "scenes/widgets/color_picker_widget.h"
#include "scenes/widgets/widgets.h"
#include "support/app_fixture.h"

namespace kastrell {
namespace {

using testing::ElementsAre;

class ColorPickerTest : public AppFixture {
 protected:
  void Open(Color initial, bool isAlphaEditable = true) {
    // Runs inside Instantiate and sets the picker, which is therefore not usable before that call.
    const Template popup{"Popup", [this](Object& root) {
                           RectOf(root).Place(Anchor::Fill);
                           picker = ColorPickerWidget(root).picker;
                         }};
    popup.Instantiate(&ScreenCanvas());
    picker->Create(
        initial, "Choose Tint Color", [this](Color color) { calls.push_back(color.ToHex()); },
        [this](Color color) { calls.push_back("chosen " + color.ToHex()); }, isAlphaEditable);
    Step(2);
  }

  /// Drags from the middle of an area out past its edge.
  void DragOut(std::string_view area, Vec2 direction) {
    const Vec2 middle = ScreenPosition(Find(area));
    Drag(middle, middle + direction * 200.f);
  }

  Ref<ColorPicker> picker;
  std::vector<std::string> calls;
};

TEST_F(ColorPickerTest, AreasEditTheColourAndTheHueSurvivesBlack) {
  Open(Color::Rgb(0x0000FF));
  DragOut("Shade", {-1, -1});
  EXPECT_EQ(picker->hexField->Text(), "000000FF");
  // Black has no hue of its own. Blue returns only because the picker kept the hue apart from the
  // colour.
  DragOut("Shade", {1, 1});
  EXPECT_EQ(picker->hexField->Text(), "0000FFFF");
  DragOut("Hue", {1, 0});
  DragOut("Alpha", {-1, 0});
  EXPECT_EQ(calls.back(), "FF000000");

  calls.clear();
  Click("Done");
  // Done has already answered, so this click must not add a second answer or mark the picker as
  // cancelled.
  Click("Cancel");
  EXPECT_THAT(calls, ElementsAre("FF000000", "chosen FF000000"));
  EXPECT_FALSE(picker->WasCancelled());
}

TEST_F(ColorPickerTest, CancelAnswersWithTheStartingColourInEightBits) {
  Open({0.5f, 0, 1, 0.5f});
  // Half of 255 is 127.5, which rounds up to 128, or 80 in hex.
  EXPECT_EQ(picker->CurrentColor(), Color::FromHex("8000FF80"));
  picker->SetFromHex("12345678");
  picker->SetFromHex("nonsense");
  Click("Cancel");
  EXPECT_THAT(calls, ElementsAre("12345678", "8000FF80", "chosen 8000FF80"));
  EXPECT_TRUE(picker->WasCancelled());
}

TEST_F(ColorPickerTest, TypedHexIsTidiedWhenTheEditEndsAndLeavesAFixedAlphaAlone) {
  Open(Color::white, false);
  EXPECT_FALSE(IsShown("Alpha"));
  // "#0f08" is shorthand for 00FF0088, but the fixed alpha stays FF. "zz" brings the last text
  // back without a call.
  for (const auto& [typed, shown] :
       {std::pair{"#0f08", "00FF00"}, {"zz", "00FF00"}, {"a1b2c3", "A1B2C3"}}) {
    Click("Hex");
    Type(typed);
    PressKey(Key::Enter);
    EXPECT_EQ(picker->hexField->Text(), shown);
  }
  EXPECT_THAT(calls, ElementsAre("00FF00FF", "A1B2C3FF"));
}

}  // namespace
}  // namespace kastrell
