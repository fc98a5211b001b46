/*
 * Keeps the list of saved colours, its file and the grid of swatch buttons in step. Adding and
 * deleting work on a copy of the list, and the grid changes only after the copy was saved.
 * Clicking a swatch hands its colour to the picker and makes it the one that a deletion removes.
 */
#include "panels/color_swatches.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/store/key_value_file.h"
#include "engine/ui/input_field.h"
#include "model/constants.h"

namespace kastrell {
namespace {

std::string SwatchPath() {
  return Constants::ColorSwatchDirectory + Constants::ColorSwatchFileName +
         Constants::SaveFileExtention;
}

void ShowAsSelected(const Image& colorImage, bool isSelected) {
  // The image is the swatch's inner child; the frame belongs to its parent.
  if (auto* frame = colorImage.Owner().Parent()->Get<Image>())
    frame->borderWidth = isSelected ? 3 : 1;
}

}  // namespace

void ColorSwatches::OnSaveColorButtonClick() {
  if (const auto color = Color::FromHex(colorPickerScript->hexField->Text())) AddColor(*color);
}

void ColorSwatches::AddColor(Color color) {
  // At 20 colours a further one is dropped. A colour already in the list is added again.
  if (savedColors.size() >= maxAllowedSavedColors) return;
  std::vector<Color> colors = savedColors;
  colors.push_back(color);
  if (SaveColors(std::move(colors))) AddSwatch(color);
}

void ColorSwatches::OnSwatchColorClick(Image& colorImage) {
  colorPickerScript->SetFromHex(colorImage.color.ToHex());
  // The old mark goes first, so that a second click on the same swatch leaves it marked.
  if (selectedSwatchImage) ShowAsSelected(*selectedSwatchImage, false);
  selectedSwatchImage = colorImage;
  ShowAsSelected(colorImage, true);
}

void ColorSwatches::OnDeleteSwatchClick() {
  if (!selectedSwatchImage) return;
  std::vector<Color> colors = savedColors;
  // A swatch carries no index, so its entry is looked up by colour, and the first equal one goes.
  const auto found = std::ranges::find(colors, selectedSwatchImage->color);
  if (found != colors.end()) colors.erase(found);
  if (SaveColors(std::move(colors))) selectedSwatchImage->Owner().Parent()->DestroyNow();
}

void ColorSwatches::OnStart() {
  addSwatchButton->OnClick.Subscribe(*this, &ColorSwatches::OnSaveColorButtonClick);
  deleteSwatchButton->OnClick.Subscribe(*this, &ColorSwatches::OnDeleteSwatchClick);
  PopulateGridPanel();
}

void ColorSwatches::PopulateGridPanel() {
  GetSavedColors();
  for (const Color color : savedColors) AddSwatch(color);
}

void ColorSwatches::AddSwatch(Color color) {
  const Object& swatch = addSwatchTemplate.Instantiate(&*swatchGridGrid);
  const Ref<Image> image = Ref(swatch.FindChild("Color"))->Get<Image>();
  image->color = color;
  Ref(swatch.Get<Button>())->OnClick.Subscribe(*this, [this, image] {
    OnSwatchColorClick(*image);
  });
}

void ColorSwatches::GetSavedColors() {
  Guarded([this] {
    // The present list serves as the default, and a longer one from the file is cut to the limit.
    savedColors = KeyValueFile::Open(SwatchPath()).Get(Constants::ColorSwatchSaveTag, savedColors);
    savedColors.resize(std::min(savedColors.size(), maxAllowedSavedColors));
  });
}

bool ColorSwatches::SaveColors(std::vector<Color> colors) {
  return Guarded({.other = "Error saving file: "}, [&] {
    auto file = KeyValueFile::OpenOrFresh(SwatchPath());
    file.Set(Constants::ColorSwatchSaveTag, colors);
    file.Save();
    // Reached only once Save has returned, so an exception there leaves the old list in place.
    savedColors = std::move(colors);
  });
}

}  // namespace kastrell
