/*
 * Builds the panels for the selected part: the bar of property buttons, the size panel behind its
 * Size button, and the separate transform panel. PartProperties sits on the root and is handed the
 * controls as they are made; the number rows report to a ScaleRotateInput on their own panel.
 * Visibility is layered, with the tool switch governing the outer object and the user's setting
 * the window inside it. The workspace must exist first, and AddPartPicker and AddToolSwitch rely
 * on what is left in the layout.
 */
#include "scenes/editor/properties_panels.h"

#include "engine/ui/popup_opener.h"
#include "model/catalogue/catalogue.h"
#include "model/settings_manager.h"
#include "panels/part_properties.h"
#include "panels/scale_rotate_input.h"
#include "scenes/color_picker_template.h"
#include "scenes/editor/style_picker.h"
#include "scenes/widgets/text_field.h"
#include "scenes/widgets/widgets.h"

namespace kastrell {
namespace {

ScaleRotateInput::Controls NumberRow(Object& parent, const std::string& caption, float min,
                                     float max) {
  Object& row = Box(parent, caption, Row{.gap = 4, .padding = {8, 0, 0, 0}});
  RectOf(TextLabel(row, "Text", caption)).size.x = 64;
  Button& minus = SmallButton(row, Icon::Remove, "Minus");
  Slider& slider = SliderBar(row, "Slider", min, max, 240);
  Button& plus = SmallButton(row, Icon::Add, "Plus");
  // The field comes first in the result but is made last, which puts it at the right end of the
  // row.
  return {NumberField(row, "Field", 72), slider, minus, plus};
}

/// It starts hidden.
Object& NumericPanel(Object& parent, std::string name) {
  Object& panel = Panel(parent, std::move(name), Anchor::Bottom, Row{.gap = 4});
  panel.SetActive(false);
  // The rows get a column of their own, so that the panel's outer row has room for a Back button
  // beside them.
  Object& rows = Box(panel, "Numbers", Column{.gap = 4});
  auto& numbers = panel.Add<ScaleRotateInput>();
  numbers.scaleWidth = NumberRow(rows, "Width", 0.1f, 5);
  numbers.scaleHeight = NumberRow(rows, "Height", 0.1f, 5);
  // Ends at 359, because 360 would be the same angle as 0.
  numbers.rotation = NumberRow(rows, "Rotation", 0, 359);
  return panel;
}

Image& TintDot(Button& button) {
  Object& dot = AddElement(button.Owner(), "Tint Dot", Anchor::TopRight, Vec2(12));
  RectOf(dot).position = {-11, -21};
  // Keeps the dot out of the button's layout, so that it can sit on the icon without pushing it
  // aside. A size of 12 with a corner radius of 6 makes it round.
  RectOf(dot).ignoresLayout = true;
  return Outline(dot.Add<Image>(Color::black, 6), Role::SoftText);
}

void AddPropertyButtons(Object& window, PartProperties& properties) {
  Object& bar =
      Panel(window, "Property Buttons", Anchor::Bottom, Row{.gap = 4, .padding = {14, 6}});
  properties.propertyButtonsPanel = bar;
  properties.stylePartButton = IconButton(bar, Icon::Palette, "Style");
  properties.colorTint = IconButton(bar, Icon::Opacity, "Tint");
  properties.flipXCheckbox = IconToggle(bar, Icon::Flip, "Flip");
  properties.xRayCheckbox = IconToggle(bar, Icon::InvertColors, "X-Ray");
  properties.groupCheckbox = IconToggle(bar, Icon::JoinFull, "Group");
  properties.lockedToggle = IconToggle(bar, Icon::LockOpen, "Lock");
  properties.scaleRotateBtn = IconButton(bar, Icon::Straighten, "Size");
  properties.duplicateButton = IconButton(bar, Icon::ContentCopy, "Duplicate");
  properties.deleteButton = IconButton(bar, Icon::Delete, "Delete");

  properties.stylePartButton->Owner().Add<PopupOpener>(StylePickerTemplate());
  properties.colorTintImage = TintDot(*properties.colorTint);
  // Relies on IconToggle calling its picture's object "Icon". The open padlock given above matches
  // a toggle that is off; from then on the picture follows the state that the toggle shows.
  Label& padlock = *properties.lockedToggle->Owner().FindChild("Icon")->Get<Label>();
  properties.lockedToggle->OnShow.Subscribe(
      padlock, [&padlock](bool isOn) { padlock.SetIcon(isOn ? Icon::Lock : Icon::LockOpen); });
}

void AddSizePanel(Object& window, PartProperties& properties) {
  Object& panel = NumericPanel(window, "Size Panel");
  properties.scaleRotateSlidersPanel = panel;
  Button& back = IconButton(panel, Icon::ArrowBack, "Back");
  // NumericPanel has already added the number rows, so the button has to be moved in front of
  // them.
  back.Owner().SetSiblingIndex(0);
  back.OnClick.Subscribe(properties, &PartProperties::OnScaleRotateButtonClicked);
}

void FollowWindowSetting(Object& window) {
  auto& settings = SettingsManager::Instance();
  // The event reports later changes, so the present setting has to be read once here.
  window.SetActive(settings.ShowPropertiesWindow());
  settings.OnPropertiesWindowToggleChanged.Subscribe(
      window, [&window](const auto& args) { window.SetActive(args.isOn); });
}

}  // namespace

void AddPropertiesPanels(EditorLayout& layout) {
  // The component stays above what gets hidden, since shortcuts use its controls in every tool.
  Object& root = AddElement(*layout.workspace, "Properties", Anchor::Fill);
  layout.propertiesBtnPanel = AddElement(root, "Select Tool Panels", Anchor::Fill);
  // The window is an object of its own inside the one the tool switch controls, so the two never
  // overwrite each other's state. It can be seen while both are active: turning the setting on
  // during another tool doesn't bring it up.
  Object& window = AddElement(*layout.propertiesBtnPanel, "Properties Window", Anchor::Fill);
  FollowWindowSetting(window);

  auto& properties = root.Add<PartProperties>();
  properties.xRayMaterial = Catalogue::Instance().xRayMaterial;
  properties.ColorPickerTemplate = ColorPickerTemplate();
  AddPropertyButtons(window, properties);
  AddSizePanel(window, properties);
  // The part picker reads propertyButtonsPanel through this Ref, so the buttons must have been
  // added by then.
  layout.properties = properties;

  // Hangs on the workspace and not under the select tool's panels, which would hide it along with
  // themselves.
  layout.scaleRotatePanel = NumericPanel(*layout.workspace, "Transform Panel");
}

}  // namespace kastrell
