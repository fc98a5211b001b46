/*
 * Presses keys and checks that each does what its on-screen control would do, and nothing where
 * that control could not be used. The selection keys are tried with and without a selection, on a
 * drawn line that supports few of them, and while a text field has the keyboard. Escape is tried
 * on each kind of dialog and on two stacked ones. Every test starts with one placed part that is
 * not selected.
 */
#include <functional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/store/data_files.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "model/instance_registry.h"
#include "model/tags.h"
#include "panels/drawn_line.h"
#include "support/editor_fixture.h"

namespace kastrell {
namespace {

class ShortcutsTest : public EditorFixture {
 protected:
  ShortcutsTest() { part = Place("carbine_stock"); }

  static size_t PartCount() { return InstanceRegistry::Instance().placedInstances.size(); }
  bool IsFlipped() const { return part->Get<SpriteRenderer>()->FlipX(); }

  Ref<SelectableUnit> part;
};

TEST_F(ShortcutsTest, SelectionKeysPressThePropertiesControls) {
  // Nothing is selected yet, so neither key may change the number of parts.
  PressKey(Key::Delete);
  PressKey(Key::D);
  EXPECT_EQ(PartCount(), 1);

  SelectOnly({part});
  PressKey(Key::F);
  EXPECT_TRUE(IsFlipped());
  PressKey(Key::F);
  EXPECT_FALSE(IsFlipped());
  PressKey(Key::L);
  EXPECT_TRUE(part->isLocked);
  // Unlocks the part again, so that the keys that follow do not act on a locked one.
  PressKey(Key::L);
  PressKey(Key::X);
  EXPECT_TRUE(part->isXrayMaterial);
  PressKey(Key::X);
  PressKey(Key::D);
  EXPECT_EQ(PartCount(), 2);
  PressKey(Key::Delete);
  Step();
  EXPECT_EQ(PartCount(), 1);

  // The deletion took the part this Ref held, so it is pointed at the survivor before the grouping
  // below.
  part = Newest();  // The copy.
  SelectOnly({part, Place("mid_barrel", {10, 0})});
  PressKey(Key::G);
  StepSeconds(0.2f);
  EXPECT_TRUE(part->Holder());
  PressKey(Key::G);
  StepSeconds(0.2f);
  EXPECT_FALSE(part->Holder());
}

TEST_F(ShortcutsTest, AKeyDoesNothingWhileItsControlIsOff) {
  for (const bool isTouch : {false, true}) {
    SCOPED_TRACE(isTouch ? "touch" : "desktop");
    if (isTouch) UseTouchLayout();
    // A new line is drawn in each round, so the lock and X-ray flags checked below do not carry
    // over from the desktop round.
    SelectableUnit& line = DrawLine(*this, {-5, 8}, {5, 8});
    SelectOnly({line});
    // Without this the checks below would prove nothing about a control that is off.
    ASSERT_FALSE(Find<Toggle>("Flip").IsInteractable());
    for (const Key key : {Key::F, Key::X, Key::S}) PressKey(key);
    StepSeconds(0.3f);
    for (const char* name : {"Flip", "X-Ray"}) EXPECT_FALSE(Find<Toggle>(name).IsOn()) << name;
    EXPECT_FALSE(line.isXrayMaterial);
    EXPECT_FALSE(IsShown("StylePicker(Clone)"));
    PressKey(Key::L);
    EXPECT_TRUE(line.isLocked) << "its lock is usable";
  }
}

TEST_F(ShortcutsTest, ToolKeysWorkWithOrWithoutASelection) {
  // The first two keys are pressed with nothing selected, the third with a part selected.
  PressKey(Key::T);
  EXPECT_TRUE(IsShown("Transform Panel"));
  PressKey(Key::H);
  EXPECT_TRUE(IsShown("PanAndZoomPanel"));
  SelectOnly({part});
  PressKey(Key::V);
  EXPECT_TRUE(IsShown("Property Buttons"));
  EXPECT_FALSE(IsShown("PanAndZoomPanel"));
}

TEST_F(ShortcutsTest, PickerKeysOpenOnePickerAtATime) {
  SelectOnly({part});
  // Each row holds the key, the object it has to bring up and the control that closes that object
  // again.
  const struct {
    Key key;
    const char* opened;
    const char* close;
  } cases[] = {{Key::A, "PartPicker(Clone)", "PartPicker(Clone)/Close"},
               {Key::S, "StylePicker(Clone)", "StylePicker(Clone)/Close"},
               {Key::C, "Color Picker(Clone)", "Cancel"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.opened);
    // The second round shows that the key still works after its picker has been closed.
    for (int round = 0; round < 2; ++round) {
      PressKey(test.key);
      StepSeconds(0.3f);
      // Pressed again while the picker is open. Both tags are counted together, so a second picker
      // of either kind would make the sum 2.
      PressKey(test.key);
      StepSeconds(0.3f);
      EXPECT_EQ(World::FindAllWithTag(Tags::partMenu).size() +
                    World::FindAllWithTag(Tags::colorPicker).size(),
                1);
      Click(test.close);
      StepSeconds(0.5f);
      EXPECT_FALSE(IsShown(test.opened));
    }
  }
}

TEST_F(ShortcutsTest, EscapeDoesWhatTheTopmostDialogsCloseOrCancelDoes) {
  // Red differs from the green set in the picker below, so the check after the loop can tell
  // whether Escape kept or dropped the change.
  part->SetTint(Color::Rgb(0xFF0000));
  const int tool = Find<Dropdown>("Drawing Tool").Value();
  SelectOnly({part});
  // Each row brings up its dialog when the loop calls it. Escape has to close that one before the
  // next row runs, so every dialog is tested alone.
  const struct {
    const char* name;
    std::function<void()> open;
  } cases[] = {
      {"PartPicker(Clone)", [this] { PressKey(Key::A); }},
      {"StylePicker(Clone)", [this] { PressKey(Key::S); }},
      {"Color Picker(Clone)",
       [this] {
         PressKey(Key::C);
         StepSeconds(0.3f);
         Find<ColorPicker>("Color Picker(Clone)").SetFromHex("00FF00FF");
       }},
      {"Save Dialog(Clone)", [this] { Click("Save"); }},
      {"ErrorWindow", [] { Log::Error("fault"); }},
      {"Dropdown Blocker", [this] { Click("Drawing Tool"); }},
  };
  // The error window row logs this on purpose; without the allowance the logged error would fail
  // the test.
  AllowErrors("fault");
  for (const auto& [name, open] : cases) {
    SCOPED_TRACE(name);
    open();
    StepSeconds(0.3f);
    ASSERT_TRUE(IsShown(name));
    PressKey(Key::Escape);
    StepSeconds(0.3f);
    EXPECT_FALSE(IsShown(name));
  }
  EXPECT_EQ(part->Tint(), Color::Rgb(0xFF0000)) << "as Cancel does";
  EXPECT_EQ(Find<Dropdown>("Drawing Tool").Value(), tool) << "as a click beside the list does";
}

TEST_F(ShortcutsTest, EscapeClosesOnlyTheDialogOnTopAndCancelsWhatItAsks) {
  SelectOnly({part});
  // Counts the files afresh on each call.
  const auto saved = [] { return DataFiles::List("weaponBuilds").size(); };
  Click("Save");
  StepSeconds(0.3f);
  Find<InputField>("Build Name").SetText("Twice");
  Click("Save Dialog(Clone)/Buttons/Save");
  StepSeconds(3);
  ASSERT_EQ(saved(), 1);
  // The first build's contents, compared at the end to show that the file was not written again.
  const std::string first = ReadDataFile("weaponBuilds/Twice.vrx");

  Click("Save");
  StepSeconds(0.3f);
  Find<InputField>("Build Name").SetText("Twice");
  // Moves the part before the second save, so that an overwrite would give a different file. With
  // nothing changed, the last comparison could pass even if the file had been replaced.
  part->GetTransform().SetPosition({4, 0, 0});
  Click("Save Dialog(Clone)/Buttons/Save");
  StepSeconds(0.3f);
  ASSERT_TRUE(IsShown("AlertModal(Clone)"));
  // The first Escape takes the alert only and leaves the save dialog under it; the second takes
  // the dialog.
  PressKey(Key::Escape);
  StepSeconds(0.3f);
  EXPECT_FALSE(IsShown("AlertModal(Clone)"));
  EXPECT_TRUE(IsShown("Save Dialog(Clone)"));
  PressKey(Key::Escape);
  // As long as the wait after the real save above, so that a write started by mistake would have
  // time to reach the file.
  StepSeconds(3);
  EXPECT_FALSE(IsShown("Save Dialog(Clone)"));
  EXPECT_EQ(ReadDataFile("weaponBuilds/Twice.vrx"), first) << "the overwrite was cancelled";
}

TEST_F(ShortcutsTest, NoneFiresWhileATextFieldHasTheKeyboard) {
  SelectOnly({part});
  Click("Size");
  Click(Find("Width/Field"));
  // Makes sure the field really has the keyboard; otherwise the keys below would be tested without
  // it.
  ASSERT_TRUE(InputField::IsAnyFocused());
  for (const Key key : {Key::Delete, Key::D, Key::F, Key::A, Key::T, Key::X, Key::L}) PressKey(key);
  Step();
  EXPECT_EQ(PartCount(), 1);
  EXPECT_FALSE(IsFlipped());
  EXPECT_FALSE(part->isLocked);
  EXPECT_FALSE(IsShown("PartPicker(Clone)"));

  // Escape gives the keyboard back and keeps the selection, so the same Delete that did nothing
  // above now removes the part.
  PressKey(Key::Escape);
  PressKey(Key::Delete);
  Step();
  EXPECT_EQ(PartCount(), 0);
}

}  // namespace

}  // namespace kastrell
