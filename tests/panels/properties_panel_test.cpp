/*
 * Drives the property controls of the current selection by clicking them by object name, then
 * checks both the parts and what the controls show. Each test starts with two placed parts, ten
 * units either side of the centre, and selects one, both or neither. The colour picker writes to
 * the selected units while it is open, and its Done or Cancel decides whether that stays. Waits
 * follow the clicks that open or close something, because the result is looked up by name
 * afterwards.
 */
#include "engine/gfx/sprite_renderer.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "model/catalogue/catalogue.h"
#include "model/settings_manager.h"
#include "panels/drawn_line.h"
#include "support/editor_fixture.h"

namespace kastrell {
namespace {

constexpr Color red = Color::Rgb(0xFF0000);
constexpr Color blue = Color::Rgb(0x0000FF);

class PropertiesPanelTest : public EditorFixture {
 protected:
  PropertiesPanelTest() {
    stock = Place("carbine_stock", {-10, 0});
    barrel = Place("mid_barrel", {10, 0});
  }

  static bool IsUsable(std::string_view name) { return Find<Control>(name).IsInteractable(); }
  static ColorPicker& Picker() { return Find<ColorPicker>("Color Picker(Clone)"); }

  // The wait lets the picker open before Picker() looks up its clone.
  void OpenTint() {
    Click("Tint");
    StepSeconds(0.3f);
  }

  void Answer(std::string_view button) {
    Click(button);
    StepSeconds(0.3f);
  }

  Ref<SelectableUnit> stock;
  Ref<SelectableUnit> barrel;
};

TEST_F(PropertiesPanelTest, CancellingTheTintGivesEachUnitItsOwnColourBack) {
  stock->SetTint(red);
  barrel->SetTint(blue);
  // Done writes this setting as well as the units, so the cancelled round has to find it
  // unchanged.
  const Color stored = SettingsManager::Instance().DrawingFillColor;
  SelectOnly({stock, barrel});
  OpenTint();
  // The last two hex digits are alpha, so this is opaque green. It has to reach the unit before
  // either button is pressed.
  Picker().SetFromHex("00FF00FF");
  Step();
  EXPECT_EQ(stock->Tint(), Color::Rgb(0x00FF00));
  Answer("Cancel");
  // The units start in different colours: putting one shared colour back on both would fail one of
  // these two lines.
  EXPECT_EQ(stock->Tint(), red);
  EXPECT_EQ(barrel->Tint(), blue);
  EXPECT_EQ(SettingsManager::Instance().DrawingFillColor, stored);

  // The picker keeps clear of the part, so that the tint can be seen on it.
  barrel->GetTransform().SetPosition({14, -8, 0});
  SelectOnly({barrel});
  OpenTint();
  EXPECT_FALSE(ScreenRect(Find("Picker")).Contains(ToScreen({14, -8})));
  Picker().SetFromHex("00FF00FF");
  Answer("Done");
  EXPECT_EQ(barrel->Tint(), Color::Rgb(0x00FF00));
  // The stock was not selected in this round, so Done must not have reached it.
  EXPECT_EQ(stock->Tint(), red);
  EXPECT_EQ(SettingsManager::Instance().DrawingFillColor, Color::Rgb(0x00FF00));
}

TEST_F(PropertiesPanelTest, SwitchesFollowTheSelectionWithoutChangingIt) {
  EXPECT_FALSE(IsUsable("Flip"));
  Click("Style");
  StepSeconds(0.3f);
  EXPECT_FALSE(IsShown("StylePicker(Clone)"));

  stock->Get<SpriteRenderer>()->SetFlipX(true);
  SelectOnly({stock});
  EXPECT_TRUE(Find<Toggle>("Flip").IsOn());
  SelectOnly({stock, barrel});
  // With one part flipped and one not, the toggle reads off. Bringing it to that state must not
  // write to the parts, so the stock stays flipped.
  EXPECT_FALSE(Find<Toggle>("Flip").IsOn());
  EXPECT_TRUE(stock->Get<SpriteRenderer>()->FlipX());
  EXPECT_FALSE(barrel->Get<SpriteRenderer>()->FlipX());
}

TEST_F(PropertiesPanelTest, XRayTakesOnlyThoseNotInItAndGivesEveryoneTheirOwnBack) {
  SelectOnly({stock});
  Click("X-Ray");
  // Now the stock is in X-ray and the barrel is not. The next press adds the barrel alone, and
  // only the one after it takes both out.
  SelectOnly({stock, barrel});
  Click("X-Ray");
  EXPECT_TRUE(barrel->isXrayMaterial);
  EXPECT_TRUE(stock->isXrayMaterial);
  Click("X-Ray");
  EXPECT_FALSE(stock->isXrayMaterial);
  EXPECT_FALSE(barrel->isXrayMaterial);
  for (const auto& unit : {stock, barrel})
    EXPECT_NE(unit->Get<SpriteRenderer>()->SharedMaterial(), Catalogue::Instance().xRayMaterial);
}

// A frame's selections are shown once, and the tint still comes from the sprite part selected
// last, whatever came after it.
TEST_F(PropertiesPanelTest, TheTintShowsTheSpritePartSelectedLast) {
  // Kept as a reference, so that each check below reads the colour the dot has at that moment.
  const Color& shown = Find<Image>("Tint Dot").color;
  const Ref<SelectableUnit> line = DrawLine(*this, {-5, 8}, {5, 8});
  stock->SetTint(red);
  barrel->SetTint(blue);
  SelectOnly({stock, barrel, line});
  EXPECT_EQ(shown, blue) << "a drawn line has no sprite";
  // The stock is the last member here, so the dot turns from blue to red although the holder
  // itself comes later still.
  const Ref<SelectableUnit> holder = Group({barrel, stock});
  EXPECT_EQ(shown, red) << "a group holder is selected after its members";
  Selection().Deselect(holder);
  Step();
  EXPECT_EQ(shown, red) << "deselecting shows nothing new";
  stock->SetTint(blue);
  Step();
  EXPECT_EQ(shown, red) << "only a selection changes it";
}

TEST_F(PropertiesPanelTest, ADrawnLineOffersOnlyWhatSuitsIt) {
  SelectOnly({DrawLine(*this, {-5, 8}, {5, 8})});
  for (const char* name : {"Lock", "Group", "Delete", "Duplicate"}) EXPECT_TRUE(IsUsable(name));
  for (const char* name : {"Flip", "X-Ray", "Style"}) EXPECT_FALSE(IsUsable(name));
}

}  // namespace

}  // namespace kastrell
