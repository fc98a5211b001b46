#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/template.h"

namespace kastrell {

/// What a colour pop-up is opened for. Its callbacks must be good for as long as the scene lasts.
struct ColorRequest {
  Color initial;
  std::string title;
  /// After every edit, and with the starting colour on cancel.
  std::function<void(Color)> onChanged{};
  /// Once, as the pop-up closes; with the starting colour on cancel.
  std::function<void(Color, bool wasCancelled)> onChosen{};
  /// Leaves the canvas undimmed and its middle free, for a colour that shows there.
  bool showsCanvas = false;
  /// Whether a request that finds a picker already open says so in the log.
  bool logsRefusal = true;
};

/// Opens the colour pop-up on "Canvas". False when one is open already or none can be made.
bool OpenColorPicker(const Template& colorPickerTemplate, ColorRequest request);

}  // namespace kastrell
