#pragma once

#include "engine/ui/color_picker.h"

namespace kastrell {

struct ColorPickerParts {
  ColorPicker& picker;
  Object& extras;  ///< An empty column beside the colour areas, 204 wide, for swatches.
};

/// For use in a template. Adds the picker's whole card, sized to its content and centred in
/// `parent`: title, colour areas, "Hex" field, and the buttons "Cancel" and "Done".
ColorPickerParts ColorPickerWidget(Object& parent);

}  // namespace kastrell
