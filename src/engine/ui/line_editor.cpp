/*
 * Keeps one line as UTF-32 characters and lets stb_textedit do the caret, selection and undo work
 * on them. The macros tell stb how to reach the string and which codes stand for keys, so they
 * have to come before its include. Incoming text passes through AsOneLine, and positions count
 * UTF-32 characters rather than bytes. Replacing the string outside stb needs a fresh stb state,
 * as in Reset.
 */
#include "engine/ui/line_editor.h"

#include <algorithm>
#include <cstring>

#include "engine/core/text.h"
#include "engine/gfx/text/shaped_line.h"

namespace {

using Motion = kastrell::LineEditor::Motion;

constexpr int KeyOf(Motion motion) { return static_cast<int>(motion); }
int Length(const std::u32string& text) { return static_cast<int>(text.size()); }
bool IsSpace(char32_t character) { return character == U' '; }

}  // namespace

#define STB_TEXTEDIT_CHARTYPE char32_t
#define STB_TEXTEDIT_UNDOCHARCOUNT 4096
#define STB_TEXTEDIT_STRING std::u32string
#define STB_TEXTEDIT_STRINGLEN(text) Length(*(text))
#define STB_TEXTEDIT_GETCHAR(text, i) ((*(text))[i])
#define STB_TEXTEDIT_DELETECHARS(text, i, count) (text)->erase(i, count)
// insert returns the string, while stb expects a success value, hence the comma and true.
#define STB_TEXTEDIT_INSERTCHARS(text, i, added, count) ((text)->insert(i, added, count), true)
#define STB_TEXTEDIT_IS_SPACE(character) IsSpace(character)
#define STB_TEXTEDIT_NEWLINE U'\n'
// Text goes in by pasting and the pointer is placed by TextLayout, so these three are idle.
#define STB_TEXTEDIT_KEYTOTEXT(key) 0
#define STB_TEXTEDIT_GETWIDTH(text, row, i) 1.f
#define STB_TEXTEDIT_LAYOUTROW(row, text, start) \
  (*(row) = StbTexteditRow{.num_chars = Length(*(text)) - (start)})

#define STB_TEXTEDIT_K_LEFT KeyOf(Motion::Left)
#define STB_TEXTEDIT_K_RIGHT KeyOf(Motion::Right)
#define STB_TEXTEDIT_K_WORDLEFT KeyOf(Motion::WordLeft)
#define STB_TEXTEDIT_K_WORDRIGHT KeyOf(Motion::WordRight)
#define STB_TEXTEDIT_K_TEXTSTART KeyOf(Motion::Start)
#define STB_TEXTEDIT_K_TEXTEND KeyOf(Motion::End)
// These codes share one number range with the Motion values above, so none may coincide, and none
// may contain the shift bit 0x100.
#define STB_TEXTEDIT_K_UNDO 0x10
#define STB_TEXTEDIT_K_REDO 0x11
#define STB_TEXTEDIT_K_DELETE 0x12
#define STB_TEXTEDIT_K_BACKSPACE 0x13
#define STB_TEXTEDIT_K_LINESTART 0x14
#define STB_TEXTEDIT_K_LINEEND 0x15
#define STB_TEXTEDIT_K_UP 0x16
#define STB_TEXTEDIT_K_DOWN 0x17
#define STB_TEXTEDIT_K_PGUP 0x18
#define STB_TEXTEDIT_K_PGDOWN 0x19
#define STB_TEXTEDIT_K_SHIFT 0x100

#define STB_TEXTEDIT_IMPLEMENTATION
#include <stb/stb_textedit.h>

namespace kastrell {
namespace {

/// Line breaks and tabs become spaces, except at the end, where copying a whole line leaves one.
std::u32string AsOneLine(std::string_view utf8) {
  std::u32string text = DecodeUtf8(utf8);
  // If the text is nothing but breaks, find_last_not_of returns npos, and adding 1 wraps to 0 and
  // clears it.
  text.erase(text.find_last_not_of(U"\r\n") + 1);
  std::ranges::replace(text, U'\n', U' ');
  std::ranges::replace(text, U'\t', U' ');
  // Control characters go last, after the line feed has become a space: a, CR, LF, b turns into a,
  // space, b.
  std::erase_if(text, [](char32_t c) { return c < U' ' || (c >= 0x7f && c < 0xa0); });
  return text;
}

}  // namespace

struct LineEditor::State : STB_TexteditState {};

LineEditor::LineEditor() : state(std::make_unique<State>()) { Reset({}); }

// Defined here because destroying the state needs the complete State type.
LineEditor::~LineEditor() = default;

std::string LineEditor::Text() const { return EncodeUtf8(characters); }

void LineEditor::Reset(std::string_view text) {
  characters = AsOneLine(text);
  stb_textedit_initialize_state(state.get(), true);
  Move(Motion::End, false);
}

int LineEditor::Caret() const { return state->cursor; }

int LineEditor::SelectionAnchor() const {
  return state->select_start == state->select_end ? state->cursor : state->select_start;
}

std::string LineEditor::SelectedText() const {
  const auto [first, last] = std::minmax({SelectionAnchor(), Caret()});
  return EncodeUtf8(characters.substr(first, last - first));
}

void LineEditor::Select(int anchor, int caret) {
  state->select_start = std::clamp(anchor, 0, Length(characters));
  state->select_end = state->cursor = std::clamp(caret, 0, Length(characters));
}

void LineEditor::SelectAll() { Select(0, Length(characters)); }

// Grows both ways to the nearest spaces: in "ab cd", position 4 selects from 3 to 5. Between two
// spaces nothing is selected.
void LineEditor::SelectWordAt(int position) {
  int first = std::clamp(position, 0, Length(characters));
  int last = first;
  while (first > 0 && !IsSpace(characters[first - 1])) --first;
  while (last < Length(characters) && !IsSpace(characters[last])) ++last;
  Select(first, last);
}

void LineEditor::Move(Motion motion, bool extendsSelection) {
  do {
    Send(KeyOf(motion) | (extendsSelection ? STB_TEXTEDIT_K_SHIFT : 0));
  } while (ContinuesCharacter(characters, Caret()));
}

void LineEditor::Insert(std::string_view text, int limit, bool isWhole) {
  const std::u32string added = AsOneLine(text);
  // The selection will be replaced and does not count: 10 characters with 4 selected leave 6, so a
  // limit of 12 admits 6 more. With isWhole, a text of 7 is refused.
  const int kept = Length(characters) - std::abs(Caret() - SelectionAnchor());
  if (isWhole && Length(added) > limit - kept) return;
  const int count = std::min(Length(added), limit - kept);
  if (count > 0) stb_textedit_paste(&characters, state.get(), added.data(), count);
}

void LineEditor::Erase(Motion motion) {
  // Without a selection, the motion first selects what is to go, so one cut serves both cases.
  if (SelectionAnchor() == Caret()) Move(motion, true);
  stb_textedit_cut(&characters, state.get());
}

void LineEditor::Undo() {
  Send(STB_TEXTEDIT_K_UNDO);
  // The old selection may not match the restored characters, so it collapses onto the caret.
  Select(Caret(), Caret());
}

void LineEditor::Redo() {
  Send(STB_TEXTEDIT_K_REDO);
  Select(Caret(), Caret());
}

void LineEditor::Send(int key) { stb_textedit_key(&characters, state.get(), key); }

}  // namespace kastrell
