/*
 * Types, selects and pastes into a text field and a number field that share one form, through the
 * same keys and clicks a user has. Typing goes to the field that has the focus, so each case first
 * clicks a field or moves there with Tab. Changes of the name field are collected in order, which
 * also shows edits that should have reported nothing.
 */
#include "scenes/widgets/text_field.h"
#include "scenes/widgets/widgets.h"
#include "support/app_fixture.h"

namespace kastrell {
namespace {

using testing::ElementsAre;

constexpr Modifiers control{.control = true};
constexpr Modifiers shift{.shift = true};

class InputFieldTest : public AppFixture {
 protected:
  InputFieldTest() {
    Object& form = Box(ScreenCanvas(), "Form", Anchor::Center, Row{.gap = 8});
    name = TextField(form, "Name", "Build name", 200);
    number = NumberField(form, "Number");
    name->OnValueChanged.Subscribe([this](const std::string& text) { changes.push_back(text); });
    Step(2);
  }

  Ref<InputField> name;
  Ref<InputField> number;
  std::vector<std::string> changes;
};

TEST_F(InputFieldTest, NotifiesOnlyRealChangesAndSubmitsOnEnter) {
  std::vector<std::string> submitted;
  name->OnSubmit.Subscribe([&](const std::string& text) { submitted.push_back(text); });
  // No field has the focus yet, so this text goes nowhere. The "x" after Enter is lost likewise,
  // because submitting ends the edit.
  Type("x");
  name->SetTextWithoutNotify("a");
  name->SetText("a");
  name->SetText("b");
  Click("Name");
  Type("é");
  PressKey(Key::Left);
  PressKey(Key::Enter);
  Type("x");
  EXPECT_THAT(changes, ElementsAre("b", "bé"));
  EXPECT_THAT(submitted, ElementsAre("bé"));
}

TEST_F(InputFieldTest, EditsByWordsAndWholeCharactersWithUndo) {
  // The last letter is an e followed by a combining accent. One Backspace removes both code
  // points, which leaves "one two caf".
  name->SetTextWithoutNotify("one two cafe\u0301");
  Click("Name");
  PressKey(Key::End);
  PressKey(Key::Backspace);
  PressKey(Key::Backspace, control);
  PressKey(Key::Z, control);
  PressKey(Key::Y, control);
  PressKey(Key::Home);
  // Nothing stands before the caret here, so no change is reported.
  PressKey(Key::Backspace);
  PressKey(Key::Right, shift);
  Type("O");
  PressKey(Key::Delete);
  EXPECT_THAT(changes, ElementsAre("one two caf", "one two ", "one two caf", "one two ", "One two ",
                                   "Oe two "));
}

TEST_F(InputFieldTest, MouseSelectionGoesToTheClipboardAndPastesAreOneBoundedLine) {
  name->SetText("alpha beta");
  const Rect box = ScreenRect(name->Owner());
  const Vec2 firstWord(box.min.x + 25, box.Center().y);
  Click(firstWord);
  // The second click at the same spot makes a double click, which selects the word.
  Click(firstWord);
  PressKey(Key::C, control);
  EXPECT_EQ(clipboard->text, "alpha");

  Drag({box.max.x - 4, box.Center().y}, {box.min.x - 40, box.Center().y});
  PressKey(Key::X, control);
  EXPECT_EQ(clipboard->text, "alpha beta");
  EXPECT_EQ(name->Text(), "");

  name->characterLimit = 6;
  clipboard->text = "a\r\nb\tc\xff and more";
  PressKey(Key::V, control);
  // The line break and the tab each become one space and the invalid byte the replacement
  // character. That makes six characters, the limit, though they take eight bytes.
  EXPECT_EQ(name->Text(), "a b c\uFFFD");
}

TEST_F(InputFieldTest, TabMovesOnAndANumberIsReplacedByTyping) {
  number->SetText("25");
  Click("Number");
  Type("7");
  // The number field comes last in the form, so Tab goes round to the name and Shift+Tab back
  // again. Arriving selects the number, and the 8 replaces the 7.
  PressKey(Key::Tab);
  Type("a");
  PressKey(Key::Tab, shift);
  Type("8");
  EXPECT_EQ(name->Text(), "a");
  EXPECT_EQ(number->Text(), "8");
}

TEST_F(InputFieldTest, GivesTheKeyboardBackHoweverEditingEnds) {
  const std::function<void()> endings[] = {
      [&] { Click(Vec2(5, 5)); },
      [&] { PressKey(Key::Escape); },
      [&] { name->Owner().SetActive(false); },
      [&] {
        // The field is destroyed inside its own notification. This ending must stay last, since
        // the loop uses the field again after the others.
        name->OnValueChanged.Subscribe([&](const std::string&) { name->Owner().DestroyNow(); });
        Type("ab");
      },
  };
  for (const auto& end : endings) {
    name->Owner().SetActive(true);
    Step();
    Click("Name");
    EXPECT_TRUE(InputField::IsAnyFocused() && window.isTextInputOn);
    end();
    EXPECT_FALSE(InputField::IsAnyFocused() || window.isTextInputOn);
  }
}

}  // namespace
}  // namespace kastrell
