/*
 * Puts a settings button in a header and gives it a template from which its pop-up is built. The
 * build function adds one SettingsUI to the root, then two columns of rows whose controls are
 * stored in that component's fields. Small helpers each make a captioned row and hand back its
 * control, so the section functions read as a list of settings. What the controls do is left to
 * SettingsUI, which must exist before the sections are filled.
 */
#include "scenes/editor/settings_panel.h"

#include "engine/ui/popup_opener.h"
#include "panels/settings_ui.h"
#include "scenes/color_picker_template.h"
#include "scenes/widgets/widgets.h"

namespace kastrell {
namespace {

Object& Section(Object& parent, std::string name) {
  Object& column = Box(parent, std::move(name), Column{.gap = 6});
  RectOf(column).SetSize({340, 0});
  return column;
}

/// A row with its caption. The control is added after it.
Object& Line(Object& section, const std::string& caption) {
  Object& row = Box(section, caption + " Row", Row{.gap = metrics::gap});
  RectOf(row).SetSize({0, metrics::controlHeight});
  TextLabel(row, "Caption", caption);
  Spacer(row);
  return row;
}

// Repacks the widget's TogglePair into the pair type that SettingsUI stores, with the on toggle
// first.
SettingsUI::Pair Switch(Object& section, const std::string& caption) {
  const TogglePair pair = OnOffPair(Line(section, caption), caption);
  return {pair.on, pair.off};
}

Slider& Amount(Object& section, const std::string& caption, float min, float max) {
  return SliderBar(Line(section, caption), caption, min, max, 160);
}

Button& Swatch(Object& section, const std::string& caption) {
  return ColorButton(Line(section, caption), caption, Color::white);
}

void AddDisplaySettings(Object& section, SettingsUI& ui) {
  // Light takes the on side of the pair and Dark the off side, so these two fields come from one
  // widget.
  const TogglePair theme = OnOffPair(Line(section, "Theme"), "Theme", "Light", "Dark");
  ui.LightModeToggleOn = theme.on;
  ui.DarkModeToggleOn = theme.off;
  ui.BackgroundColorPreviewButton = Swatch(section, "Background Color");
  ui.LayerMenuToggle = Switch(section, "Layers Window");
  ui.PropertiesMenuToggle = Switch(section, "Properties Window");
  ui.SelectionBoxToggle = Switch(section, "Selection Box");
  ui.selectionBoxColorPreviewButton = Swatch(section, "Selection Color");
  ui.FPSToggle = Switch(section, "Show FPS");
  std::vector<std::string> caps;
  caps.reserve(SettingsUI::frameRateCaps.size());
  // Options follow the order of frameRateCaps, so an option's index is also the index of its cap.
  // A negative cap reads "Default", and a cap of 60 would read "60 FPS".
  for (const int cap : SettingsUI::frameRateCaps)
    caps.push_back(cap < 0 ? "Default" : std::to_string(cap) + " FPS");
  ui.fpsDropdown = DropdownBox(Line(section, "FPS Cap"), "FPS Cap", std::move(caps));
}

void AddEditingSettings(Object& section, SettingsUI& ui) {
  ui.AttachPointToggle = Switch(section, "Attach Points");
  ui.AttachPointInRangeColorPreviewButton = Swatch(section, "In Range Color");
  ui.AttachPointOutOfRangeColorPreviewButton = Swatch(section, "Out of Range Color");
  ui.SnapPartsToggle = Switch(section, "Snap Parts");
  ui.SnapPartDistanceSlider = Amount(section, "Snap Distance", 0.1f, 3);
  ui.ZoomLevelSlider = Amount(section, "Zoom Level", 0, 1);
  ui.partMovementSpeedSlider = Amount(section, "Movement Speed", 0, 1);
}

void BuildSettings(Object& root) {
  const PopupParts frame = PopupFrame(root, "Settings", {0, 0}, Column{.gap = 16, .padding = 20});
  auto& ui = root.Add<SettingsUI>();
  ui.ColorPickerTemplate = ColorPickerTemplate();

  Object& sections = Box(frame.body, "Sections", Row{.gap = 40, .align = Align::Start});
  AddDisplaySettings(Section(sections, "Display"), ui);
  AddEditingSettings(Section(sections, "Editing"), ui);

  Object& buttons = Box(frame.body, "Buttons", Row{.gap = metrics::gap});
  TextButton(buttons, "Reset", Icon::RestartAlt)
      .OnClick.Subscribe(ui, &SettingsUI::OnResetButtonClick);
  Spacer(buttons);
  Button& save = PrimaryButton(buttons, "Save and Close");
  // Both handlers hang on the one click: the first is a static function and needs no target, the
  // second closes this very pop-up.
  save.OnClick.Subscribe(SettingsUI::OnSaveAndClose);
  save.OnClick.Subscribe(frame.popup, &Popup::Close);
}

}  // namespace

void AddSettingsButton(Object& header) {
  Button& button = SmallButton(header, Icon::Settings, "Settings", 40);
  auto& opener = button.Owner().Add<PopupOpener>(Template{"Settings Panel", BuildSettings});
  button.OnClick.Subscribe(opener, &PopupOpener::OpenPopup);
}

}  // namespace kastrell
