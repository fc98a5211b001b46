#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/gfx/text/text_style.h"
#include "engine/ui/control.h"
#include "engine/ui/line_editor.h"

namespace kastrell {

class InputText;
struct KeyStroke;

/// One line of editable text, with caret, selection, clipboard and undo.
class InputField final : public Control {
 public:
  Ref<InputText> view;
  Ref<Object> focusRing;    ///< Optional. Active while the field has the keyboard.
  std::string placeholder;  ///< Shown while the text is empty.
  TextStyle style;
  int characterLimit = 256;        ///< For what is typed or pasted.
  bool cutsPastes = true;          ///< Else a paste that does not fit whole is refused.
  bool selectsAllOnFocus = false;  ///< Suits values that are replaced rather than edited.

  /// After every change, by the user or by SetText.
  Event<const std::string&> OnValueChanged;
  /// When Enter is pressed.
  Event<const std::string&> OnSubmit;
  /// When the field gives up the keyboard, for whatever reason.
  Event<const std::string&> OnEndEdit;

  const std::string& Text() const { return text; }
  /// Notifies only when the text differs.
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);

  bool IsFocused() const;
  /// Takes the keyboard and selects the whole text.
  void Focus();
  void Unfocus();
  /// True while keys belong to some field, so that shortcuts must leave them alone.
  static bool IsAnyFocused();

 private:
  void OnDisable() override;
  void Update() override;
  void AfterUpdate() override;

  bool TakesDrag() const override { return true; }
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerPress(const PointerEvent& event) override;

  void TakeKeyboard();
  void FollowPointer();
  void Handle(const KeyStroke& stroke);
  void FocusNeighbour(bool isBackwards);
  void ShowTextCursor(bool value);
  /// Passes a copy, since a handler may set the text.
  void Notify(const Event<const std::string&>& event) const { event.Raise(std::string(text)); }

  std::string text;
  LineEditor editor;
  std::uint64_t focusFrame = 0;  ///< The keys and press of that frame are not for this field.
  std::uint64_t pressFrame = 0;
  double pressTime = 0;
  Vec2 pressPosition{0};
  int clickCount = 0;
  double blinkStart = 0;
  bool isSelecting = false;
  bool showsTextCursor = false;
};

}  // namespace kastrell
