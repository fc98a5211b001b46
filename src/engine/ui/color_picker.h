#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/color_area.h"
#include "engine/ui/input_field.h"

namespace kastrell {

class Label;

/// Edits a colour by hue, saturation, value, alpha or hexadecimal text, at 8 bits per channel.
class ColorPicker final : public Component {
 public:
  using Callback = std::function<void(Color)>;

  Ref<Label> titleLabel;
  Ref<ColorArea> shadeArea;
  Ref<ColorArea> hueArea;
  Ref<ColorArea> alphaArea;
  Ref<ColorArea> sample;
  Ref<InputField> hexField;  ///< Shows the colour without a leading '#'.

  /// Starts editing. `onChanged` follows every edit; `onChosen` runs once, at the end.
  void Create(Color initial, std::string_view title, Callback onChanged, Callback onChosen,
              bool isAlphaEditable);

  Color CurrentColor() const { return current; }
  /// Counts as an edit. Text that is not a colour is ignored.
  void SetFromHex(std::string_view text);

  /// Calls the changed and then the chosen callback with the edited colour.
  void Confirm();
  /// The same with the starting colour.
  void Cancel();
  /// Lets the last two callbacks tell Cancel from Confirm.
  bool WasCancelled() const { return wasCancelled; }

 private:
  void OnWake() override;
  void OnPicked(Hsva picked);
  void OnHexTyped(const std::string& text);

  void ReadHex(std::string_view text);
  void Edit(Hsva edited);
  void ShowAreas();
  void ShowHex();
  void Finish(bool isCancel);

  Hsva hsva;  ///< Finer than `current`, so that the knobs stay where they were put.
  Color current;
  Color starting;
  Callback changed;
  Callback chosen;
  bool hasAlpha = true;
  bool wasCancelled = false;
};

}  // namespace kastrell
