/*
 * Gives one field at a time the keyboard and turns its key strokes and pointer presses into calls
 * on a LineEditor. The file-wide focused reference names the owner of the keyboard; TakeKeyboard
 * and Unfocus change it. Update feeds the frame's strokes through Handle, which copies the edited
 * characters back into text and raises the events, and AfterUpdate hands a snapshot to the view.
 * Event handlers may unfocus or destroy the field, so code that goes on after raising one has to
 * check again.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/input/input.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_text.h"
#include "engine/ui/popup.h"

namespace kastrell {
namespace {

using Motion = LineEditor::Motion;

constexpr double blinkSeconds = 1.1;
constexpr double multiClickSeconds = 0.4;
constexpr float multiClickPixels = 6;

Ref<InputField> focused;

// Reports whether there was a selection, which cutting depends on: Erase without one would remove
// the character left of the caret. An empty selection leaves the clipboard as it was.
bool Copy(const LineEditor& editor) {
  const std::string selected = editor.SelectedText();
  if (!selected.empty()) Clipboard::Instance().SetText(selected);
  return !selected.empty();
}

/// How much text a field takes.
struct Room {
  int limit;
  bool cutsPastes;
};

void ApplyCommand(LineEditor& editor, Key key, bool shift, Room room) {
  if (key == Key::A) editor.SelectAll();
  if (key == Key::C || key == Key::Insert) Copy(editor);
  if (key == Key::X && Copy(editor)) editor.Erase(Motion::Left);
  if (key == Key::V) editor.Insert(Clipboard::Instance().Text(), room.limit, !room.cutsPastes);
  if (key == Key::Z && !shift) editor.Undo();
  if (key == Key::Y || (key == Key::Z && shift)) editor.Redo();
}

void Edit(LineEditor& editor, const KeyStroke& stroke, Room room) {
  const auto [shift, control, alt] = stroke.modifiers;
  const Motion left = control ? Motion::WordLeft : Motion::Left;
  const Motion right = control ? Motion::WordRight : Motion::Right;
  switch (stroke.key) {
    case Key::None:
      return editor.Insert(stroke.text, room.limit);
    case Key::Left:
      return editor.Move(left, shift);
    case Key::Right:
      return editor.Move(right, shift);
    case Key::Home:
    case Key::Up:
      return editor.Move(Motion::Start, shift);
    case Key::End:
    case Key::Down:
      return editor.Move(Motion::End, shift);
    case Key::Backspace:
      return editor.Erase(left);
    case Key::Delete:
      return editor.Erase(right);
    default:
      if (stroke.key == Key::Insert && shift) return ApplyCommand(editor, Key::V, shift, room);
      // Control with Alt types letters on some keyboards.
      if (control && !alt) ApplyCommand(editor, stroke.key, shift, room);
  }
}

}  // namespace

// Compares after the editor has cleaned the value. When the text is a, space, b, setting a, tab, b
// ends as the same text and raises nothing.
void InputField::SetText(std::string_view value) {
  const std::string before = text;
  SetTextWithoutNotify(value);
  if (text != before) Notify(OnValueChanged);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
  // An equal value returns early and so keeps the caret, the selection and the undo history, which
  // Reset would discard.
  if (value == text) return;
  editor.Reset(value);
  text = editor.Text();
}

bool InputField::IsFocused() const { return focused == this; }

bool InputField::IsAnyFocused() { return static_cast<bool>(focused); }

void InputField::Focus() {
  if (!Owner().IsActive() || !IsEnabled() || !IsInteractable()) return;
  // Without this, the Tab stroke that brought focus here could be handled again in the same frame
  // and move it on to the next field.
  focusFrame = FrameTime::FrameCount();
  TakeKeyboard();
  editor.SelectAll();
}

void InputField::TakeKeyboard() {
  blinkStart = FrameTime::Now();
  if (IsFocused()) return;
  // The old field switches text input off as it lets go, so it must do so before this one switches
  // it on.
  if (focused) focused->Unfocus();
  focused = this;
  Window::Instance().SetTextInput(true);
}

void InputField::Unfocus() {
  if (!IsFocused()) return;
  // Cleared before the event is raised, so a handler that calls Unfocus again returns at once, and
  // one that focuses another field keeps that focus.
  focused = {};
  isSelecting = false;
  Window::Instance().SetTextInput(false);
  Notify(OnEndEdit);
}

void InputField::OnDisable() {
  Control::OnDisable();
  ShowTextCursor(false);
  Unfocus();
}

void InputField::Update() {
  const std::uint64_t frame = FrameTime::FrameCount();
  if (!IsFocused() || frame == focusFrame) return;

  const Ref<InputField> self(this);
  for (const KeyStroke& stroke : Input::KeyStrokes()) {
    Handle(stroke);
    if (!self || !IsFocused()) return;
  }
  FollowPointer();
  const bool isPressedElsewhere = Input::IsPressed(MouseButton::Left) && frame != pressFrame;
  if (isPressedElsewhere || !IsInteractable()) Unfocus();
}

void InputField::AfterUpdate() {
  // Visible for the first 0.55 of every 1.1 seconds, so setting blinkStart to now shows the caret
  // at once.
  const bool isBlinkOn = std::fmod(FrameTime::Now() - blinkStart, blinkSeconds) < blinkSeconds / 2;
  view->content = {
      text, placeholder, style, IsFocused(), isBlinkOn, editor.Caret(), editor.SelectionAnchor()};
  if (focusRing) focusRing->SetActive(IsFocused());
}

void InputField::OnPointerEnter(const PointerEvent& event) {
  Control::OnPointerEnter(event);
  ShowTextCursor(IsInteractable());
}

void InputField::OnPointerExit(const PointerEvent& event) {
  Control::OnPointerExit(event);
  ShowTextCursor(false);
}

void InputField::OnPointerPress(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const bool hadFocus = IsFocused();
  // Measured from the previous press, not the first: a third press within 0.4 seconds and 6 pixels
  // of the second makes clickCount 3 and selects everything. The press that brings focus counts as
  // 1.
  const bool isRepeated = hadFocus && FrameTime::Now() - pressTime <= multiClickSeconds &&
                          glm::distance(event.position, pressPosition) <= multiClickPixels;
  clickCount = isRepeated ? clickCount + 1 : 1;
  pressFrame = FrameTime::FrameCount();
  pressTime = FrameTime::Now();
  pressPosition = event.position;
  TakeKeyboard();

  const int position = view->CharacterAt(event.position);
  if (clickCount > 2 || (selectsAllOnFocus && !hadFocus)) {
    editor.SelectAll();
  } else if (clickCount == 2) {
    editor.SelectWordAt(position);
  } else {
    const bool extends = hadFocus && Input::HeldModifiers().shift;
    editor.Select(extends ? editor.SelectionAnchor() : position, position);
    isSelecting = true;
  }
}

void InputField::FollowPointer() {
  if (!isSelecting) return;
  editor.Select(editor.SelectionAnchor(), view->CharacterAt(Input::MousePosition()));
  // Checked after selecting, so the pointer position in the frame of the release still counts.
  isSelecting = Input::IsHeld(MouseButton::Left);
}

void InputField::Handle(const KeyStroke& stroke) {
  if (stroke.key == Key::Escape) return Unfocus();
  if (stroke.key == Key::Tab) return FocusNeighbour(stroke.modifiers.shift);
  if (stroke.key == Key::Enter) {
    const Ref<InputField> self(this);
    Unfocus();
    if (self) Notify(OnSubmit);
    return;
  }
  blinkStart = FrameTime::Now();
  Edit(editor, stroke, {.limit = characterLimit, .cutsPastes = cutsPastes});
  const std::string before = std::exchange(text, editor.Text());
  if (text == before) return;
  // A drag ends when the text changes, or FollowPointer would select again over the new characters
  // in this same Update.
  isSelecting = false;
  Notify(OnValueChanged);
}

void InputField::FocusNeighbour(bool isBackwards) {
  const Component* scope = Owner().GetInParents<Popup>();
  if (!scope) scope = Owner().GetInParents<Canvas>();
  if (!scope) return;

  std::vector<InputField*> fields = scope->Owner().GetAllInTree<InputField>();
  if (isBackwards) std::ranges::reverse(fields);
  // Puts the fields after this one first and itself last: seen from B, the order A B C D becomes C
  // D A B.
  std::ranges::rotate(fields, std::ranges::find(fields, this) + 1);
  const auto next = std::ranges::find_if(fields, [](const InputField* field) {
    return field->IsRunning() && field->IsInteractable();
  });
  if (next != fields.end()) (*next)->Focus();
}

void InputField::ShowTextCursor(bool value) {
  if (std::exchange(showsTextCursor, value) == value) return;
  Window::Instance().SetCursor(value ? SystemCursor::Text : SystemCursor::Arrow);
}

}  // namespace kastrell
