/*
 * Checks how text is broken into lines, how carets map to characters, and how labels look on the
 * screen. The first two ask `TextLayout` directly; the last takes a label from `ShowLabel` and
 * compares the whole screenshots that `Render` returns.
 */
#include "engine/gfx/text/text_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "support/app_fixture.h"

namespace kastrell {
namespace {

class TextLayoutTest : public AppFixture {
 protected:
  TextLayoutTest() : AppFixture({400, 400}) {}

  /// White on black, in the middle of the screen.
  static Label& ShowLabel() {
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    AddElement(canvas, "Ground", Anchor::Fill).Add<Image>(Color::black);
    const TextStyle style{.align = TextAlign::Center, .overflow = TextOverflow::Visible};
    return AddElement(canvas, "Text", Anchor::Fill).Add<Label>("", style);
  }

  Bitmap Render(Label& label, std::string text, float size) {
    label.style.size = size;
    label.SetText(std::move(text));
    Step();
    return Screenshot();
  }
};

TEST_F(TextLayoutTest, KeepsLinesWithinTheirRoom) {
  const struct {
    const char* text;
    TextOverflow overflow;
    int maxLines;
    // The room is 100 wide, and a `maxLines` of 0 sets no limit: the same wrapped text takes 3
    // lines with 0 and 2 with 2.
    int lines;
  } cases[] = {
      {"", TextOverflow::Wrap, 0, 1},
      {"a\n\nb", TextOverflow::Ellipsis, 0, 3},
      {"Slotted Handguard Extended", TextOverflow::Ellipsis, 0, 1},
      {"Slotted Handguard Extended", TextOverflow::Wrap, 0, 3},
      {"Slotted Handguard Extended", TextOverflow::Wrap, 2, 2},
      {"Unbreakablehandguard", TextOverflow::Wrap, 0, 2},
  };
  for (const auto& [text, overflow, maxLines, lines] : cases) {
    const TextLayout layout(text, {.overflow = overflow, .maxLines = maxLines}, 100);
    EXPECT_EQ(layout.LineCount(), lines) << text;
    EXPECT_LE(layout.Size().x, 101) << text;
  }
  EXPECT_EQ(TextLayout("abc", {.overflow = TextOverflow::Wrap}, -5).LineCount(), 3);
  const Vec2 natural = TextLayout("Transform", {}).Size();
  EXPECT_EQ(TextLayout("Transform", {}, natural.x - 1).Size(), natural);
}

TEST_F(TextLayoutTest, CaretsCountCharactersAndKeepAccentsWithTheirLetter) {
  const TextLayout layout("Ж e\u0301x", {});
  // Characters are counted, not bytes: the first letter is 0, the space 1, e 2, its accent 3, x 4
  // and the end 5. Caret 3 would split e from its accent, so it is left out here and lands on 4
  // below.
  for (const int character : {0, 1, 2, 4, 5}) {
    EXPECT_EQ(layout.CharacterAt(layout.CaretOffset(character) + 0.5f), character);
  }
  EXPECT_EQ(layout.CharacterAt(layout.CaretOffset(3)), 4);
  EXPECT_EQ(layout.CharacterAt(-50), 0);
  EXPECT_EQ(layout.CharacterAt(500), 5);

  const TextLayout mixed("אבג x", {});
  // Hebrew runs to the left, so later carets lie further left.
  EXPECT_GT(mixed.CaretOffset(0), mixed.CaretOffset(2));
  EXPECT_GT(mixed.CaretOffset(4), mixed.CaretOffset(0)) << "the space parts the two words";
}

TEST_F(TextLayoutTest, FallsBackToOtherFontsAndReplacesInvalidBytes) {
  Label& label = ShowLabel();
  EXPECT_FALSE(Render(label, "א", 30) == Render(label, "ש", 30)) << "both are the missing box";
  EXPECT_TRUE(Render(label, "a\xff", 30) == Render(label, "a\uFFFD", 30));
}

TEST_F(TextLayoutTest, LooksTheSameAfterTheAtlasHasFilledUp) {
  Label& label = ShowLabel();
  const Bitmap before = Render(label, "Kastrell", 14);
  // Two blank screens would be equal as well, so this makes sure that the text was drawn.
  EXPECT_FALSE(before == Render(label, "", 14));
  for (int size = 300; size < 420; size += 10) Render(label, "WM@", static_cast<float>(size));
  EXPECT_TRUE(before == Render(label, "Kastrell", 14));
}

}  // namespace
}  // namespace kastrell
