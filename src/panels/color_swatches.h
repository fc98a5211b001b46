#pragma once

#include <vector>

#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"

namespace kastrell {

/// The user's saved colours beside the colour picker, kept in a file of their own.
class ColorSwatches final : public Component {
 public:
  static constexpr size_t maxAllowedSavedColors = 20;

  Ref<Object> swatchGridGrid;
  Template addSwatchTemplate;  ///< A button whose child "Color" shows the colour.
  Ref<Button> addSwatchButton;
  Ref<Button> deleteSwatchButton;
  Ref<ColorPicker> colorPickerScript;

  void OnSaveColorButtonClick();
  void AddColor(Color color);
  void OnSwatchColorClick(Image& colorImage);
  void OnDeleteSwatchClick();

 private:
  void OnStart() override;

  void PopulateGridPanel();
  void AddSwatch(Color color);
  void GetSavedColors();
  /// Makes `colors` the saved ones, unless the file cannot be written.
  bool SaveColors(std::vector<Color> colors);

  std::vector<Color> savedColors;
  Ref<Image> selectedSwatchImage;
};

}  // namespace kastrell
