/*
 * Holds one colour in two forms: fine HSVA, which places the knobs, and an 8-bit colour, which the
 * hex field and the callbacks get. Picks and typed text both pass through Edit, which refreshes
 * the areas and reports a change. Create begins a session, and Finish ends it for both Confirm and
 * Cancel.
 */
#include "engine/ui/color_picker.h"

#include "engine/core/text.h"
#include "engine/ui/label.h"

namespace kastrell {
namespace {

// NOLINTNEXTLINE(bugprone-unchecked-optional-access): a colour's own hex always reads back
Color WithEightBits(Color color) { return Color::FromHex(color.ToHex()).value(); }

}  // namespace

void ColorPicker::OnWake() {
  for (const auto& area : {shadeArea, hueArea, alphaArea}) {
    area->OnPicked.Subscribe(*this, &ColorPicker::OnPicked);
  }
  hexField->OnValueChanged.Subscribe(*this, &ColorPicker::OnHexTyped);
  hexField->OnEndEdit.Subscribe(*this, &ColorPicker::SetFromHex);
}

void ColorPicker::Create(Color initial, std::string_view title, Callback onChanged,
                         Callback onChosen, bool isAlphaEditable) {
  current = starting = WithEightBits(initial);
  // Starts from a fresh Hsva, so a grey colour does not inherit the hue of the last session.
  hsva = Hsva{}.MovedTo(starting);
  changed = std::move(onChanged);
  chosen = std::move(onChosen);
  hasAlpha = isAlphaEditable;
  wasCancelled = false;
  titleLabel->SetText(std::string(title));
  alphaArea->Owner().SetActive(hasAlpha);
  ShowAreas();
  ShowHex();
}

void ColorPicker::SetFromHex(std::string_view text) {
  ReadHex(text);
  ShowHex();
}

void ColorPicker::Confirm() {
  hexField->Unfocus();
  Finish(false);
}

void ColorPicker::Cancel() { Finish(true); }

void ColorPicker::OnPicked(Hsva picked) {
  hexField->Unfocus();
  Edit(picked);
  ShowHex();
}

void ColorPicker::OnHexTyped(const std::string& text) {
  // The short forms wait for the end of the edit, since every long one begins with them.
  if (text.size() >= 6) ReadHex(text);
}

void ColorPicker::ReadHex(std::string_view text) {
  std::optional<Color> color = Color::FromHex(Trimmed(text));
  // Typed alpha digits have no effect while alpha is not editable.
  if (color && !hasAlpha) color->a = starting.a;
  // Text that only repeats the current colour must not replace the finer `hsva`, or the knobs
  // would jump to the rounded values.
  if (color && *color != current) Edit(hsva.MovedTo(*color));
}

void ColorPicker::Edit(Hsva edited) {
  hsva = edited;
  ShowAreas();
  const Color before = std::exchange(current, WithEightBits(hsva.ToColor()));
  // A small drag may move a knob without changing any 8-bit channel, and then nothing is reported.
  if (changed && current != before) changed(current);
}

void ColorPicker::ShowAreas() {
  for (const auto& area : {shadeArea, hueArea, alphaArea, sample}) area->shown = hsva;
}

void ColorPicker::ShowHex() {
  hexField->SetTextWithoutNotify(current.ToHex().substr(0, hasAlpha ? 8 : 6));
}

void ColorPicker::Finish(bool isCancel) {
  // Taken out first: they run only once, and may destroy the picker.
  const Callback onChanged = std::exchange(changed, {});
  const Callback onChosen = std::exchange(chosen, {});
  // A second Confirm or Cancel ends here and leaves `wasCancelled` as the first one set it.
  if (!onChanged && !onChosen) return;
  wasCancelled = isCancel;
  const Color result = isCancel ? starting : current;
  if (onChanged) onChanged(result);
  if (onChosen) onChosen(result);
}

}  // namespace kastrell
