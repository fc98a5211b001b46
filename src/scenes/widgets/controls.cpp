/*
 * Builds buttons, toggles, sliders and dropdowns from boxes, labels and images. Most buttons and
 * toggles start as a face that Rest paints and gives a RestingLook, and the control component is
 * added to that face afterwards. ShowAsActive paints the accent colours over it and reads the
 * RestingLook to go back. Toggles call ShowAsActive from their OnShow event, so their look follows
 * their state.
 */
#include "scenes/widgets/controls.h"

#include "scenes/widgets/containers.h"

namespace kastrell {
namespace {

/// The roles that a control returns to when it is no longer shown as active.
struct RestingLook final : Component {
  RestingLook(Role face, Role text) : face(face), text(text) {}

  Role face;
  Role text;
};

// Repaints every label in the element's tree, so a colour given to a single label beforehand is
// lost. Icons are labels too and are told apart by their font weight.
void PaintFace(Object& element, Role face, Role icon, Role text) {
  Background(element, face, metrics::controlRadius);
  for (Label* label : element.GetAllInTree<Label>()) {
    Paint(*label, label->style.weight == FontWeight::Icons ? icon : text);
  }
}

Object& Rest(Object& element, Role face, Role text) {
  element.Add<RestingLook>(face, text);
  // On an accent face the icon takes the text's role to stay readable. A TextButton gets Control,
  // Icon and Text, while a PrimaryButton gets Accent and OnAccent twice.
  PaintFace(element, face, text == Role::OnAccent ? text : Role::Icon, text);
  return element;
}

Object& ToolFace(Object& parent, Icon icon, std::string caption) {
  // The caption is copied here because it is needed again for the label. It may be moved only at
  // its last use.
  Object& face = Box(parent, caption, Column{.gap = 4, .justify = Align::Center});
  RectOf(face).size = metrics::toolSize;
  IconLabel(face, icon);
  TextLabel(face, "Text", std::move(caption),
            {.size = metrics::captionText, .align = Align::Center});
  return Rest(face, Role::Clear, Role::SoftText);
}

Object& CaptionFace(Object& parent, std::string caption, std::optional<Icon> icon, Role role) {
  // With an icon in front, the left padding drops from 16 to 12. The right side keeps 16.
  const Padding padding(icon ? 12 : 16, 0, 16, 0);
  Object& face = Box(parent, caption, Row{.gap = 8, .padding = padding, .justify = Align::Center});
  RectOf(face).size.y = metrics::controlHeight;
  if (icon) IconLabel(face, *icon, metrics::smallIconSize);
  TextLabel(face, "Text", std::move(caption), {.weight = FontWeight::SemiBold});
  // Control is the only role here with ordinary text. Any other role is treated as an accent face.
  return Rest(face, role, role == Role::Control ? Role::Text : Role::OnAccent);
}

Toggle& AddToggle(Object& face) {
  auto& toggle = face.Add<Toggle>();
  // The handler belongs to the toggle it refers to, so the captured reference lasts as long as the
  // event.
  toggle.OnShow.Subscribe([&toggle](bool isOn) { ShowAsActive(toggle, isOn); });
  return toggle;
}

Object& BuildOptionList(Object& list) {
  list.Add<UiLayout>(Column{});
  // PanelFace sets the larger panel's radius and edge, so both are replaced here to match the
  // controls.
  Outline(PanelFace(list)).cornerRadius = metrics::controlRadius;
  return ScrollArea(list, "Options", Column{.gap = 2, .padding = 4}).content->Owner();
}

// Rest comes before ShowAsActive, which needs the RestingLook to show an option that is not
// chosen.
Button& BuildOption(Object& parent, const std::string& option, bool isChosen) {
  Object& face = Box(parent, option, Row{.padding = {8, 0}});
  RectOf(face).size.y = 32;
  TextLabel(face, "Text", option, {.weight = FontWeight::Regular});
  auto& button = Rest(face, Role::Clear, Role::Text).Add<Button>();
  ShowAsActive(button, isChosen);
  return button;
}

}  // namespace

Button& SmallButton(Object& parent, Icon icon, std::string name, float side) {
  Object& face = AddElement(parent, std::move(name), Anchor::Center, Vec2(side));
  // A button smaller than the usual control height gets the small icon.
  IconLabel(face, icon, side < metrics::controlHeight ? metrics::smallIconSize : metrics::iconSize);
  return Rest(face, Role::Clear, Role::Text).Add<Button>();
}

Button& IconButton(Object& parent, Icon icon, std::string caption) {
  return ToolFace(parent, icon, std::move(caption)).Add<Button>();
}

Toggle& IconToggle(Object& parent, Icon icon, std::string caption) {
  return AddToggle(ToolFace(parent, icon, std::move(caption)));
}

Button& TextButton(Object& parent, std::string caption, std::optional<Icon> icon) {
  return CaptionFace(parent, std::move(caption), icon, Role::Control).Add<Button>();
}

Button& PrimaryButton(Object& parent, std::string caption, std::optional<Icon> icon) {
  return CaptionFace(parent, std::move(caption), icon, Role::Accent).Add<Button>();
}

Toggle& TextToggle(Object& parent, std::string caption, std::optional<Icon> icon) {
  return AddToggle(CaptionFace(parent, std::move(caption), icon, Role::Control));
}

void ShowAsActive(Control& control, bool isActive) {
  if (isActive) {
    // This works without a RestingLook, but only a control that has one can be turned back. For
    // others, a call with false changes nothing.
    PaintFace(control.Owner(), Role::Accent, Role::OnAccent, Role::OnAccent);
  } else if (const auto* look = control.Get<RestingLook>()) {
    PaintFace(control.Owner(), look->face, Role::Icon, look->text);
  }
}

void ShowAsOutcome(Control& control) {
  // The RestingLook is left alone, so a later ShowAsActive with false brings the old roles back.
  // The dimming stays off.
  PaintFace(control.Owner(), Role::Control, Role::Icon, Role::Text);
  control.SetDimsWhenNotInteractable(false);
}

Button& ColorButton(Object& parent, std::string name, Color color) {
  Object& face = AddElement(parent, std::move(name), Anchor::Center, Vec2(34));
  // The face keeps the plain colour that it shows, and only the outline takes a role.
  Outline(face.Add<Image>(color, metrics::controlRadius), Role::SoftText, 2);
  return face.Add<Button>();
}

TogglePair OnOffPair(Object& parent, std::string name, std::string onCaption,
                     std::string offCaption) {
  Object& pair = Box(parent, std::move(name), Row{.gap = 2, .padding = 2});
  // The radius is larger by the padding of 2, so the outer corners run parallel to those of the
  // halves.
  Background(pair, Role::Control, metrics::controlRadius + 2);
  auto& group = pair.Add<ToggleGroup>();
  const auto half = [&](std::string caption) -> Toggle& {
    Toggle& toggle = TextToggle(pair, std::move(caption));
    // Two halves of 64, the gap of 2 and the padding of 2 on each side make the pair 134 wide and
    // 32 high.
    RectOf(toggle).size = {64, 28};
    // The usual padding of 16 on each side would leave the caption only 32 of the 64 units.
    // std::get relies on CaptionFace having made a Row.
    std::get<Row>(toggle.Get<UiLayout>()->arrangement).padding = 0;
    group.Add(toggle);
    return toggle;
  };
  // Braces evaluate from left to right, so the "on" half is added first and stands on the left.
  const TogglePair toggles{half(std::move(onCaption)), half(std::move(offCaption))};
  toggles.off.SetIsOnWithoutNotify(true);
  return toggles;
}

Slider& SliderBar(Object& parent, std::string name, float minValue, float maxValue, float width) {
  constexpr float knobSize = 16;
  constexpr Anchor middleLine{{0, 0.5f}, {1, 0.5f}};
  Object& bar =
      AddElement(parent, std::move(name), Anchor::Center, {width, metrics::controlHeight});
  // Makes the full height of the bar catch the pointer, not just the thin track.
  bar.Add<Image>(Color::clear);
  // The track is shorter than the bar by one knob: 120 for a width of 136. Centred on either end
  // of the track, the knob reaches 8 units past it and still stays within the bar.
  Object& track = AddElement(bar, "Track", middleLine, {-knobSize, 4});
  Background(track, Role::Line, 2);
  Image& fill = Background(AddElement(track, "Fill", Anchor::Fill), Role::Accent, 2);
  Object& knob = AddElement(track, "Knob", Anchor::Center, Vec2(knobSize));

  auto& slider = bar.Add<Slider>();
  slider.face = Outline(Background(knob, Role::OnAccent, knobSize / 2), Role::PanelEdge);
  slider.face->shadowSize = 2;
  slider.track = RectOf(track);
  slider.fill = RectOf(fill);
  slider.knob = RectOf(knob);
  slider.minValue = minValue;
  slider.maxValue = maxValue;
  // The range comes first, so that the starting value already lies within it.
  slider.SetValueWithoutNotify(minValue);
  return slider;
}

Dropdown& DropdownBox(Object& parent, std::string name, std::vector<std::string> options,
                      float width) {
  Object& box = Box(parent, std::move(name), Row{.gap = 4, .padding = {12, 0, 8, 0}});
  RectOf(box).size = {width, metrics::controlHeight};
  Background(box, Role::Control, metrics::controlRadius);
  Label& caption = TextLabel(box, "Text", "", {.weight = FontWeight::Regular});
  // Growing keeps the arrow at the right edge, however short the chosen option is.
  RectOf(caption).SetGrow();
  IconLabel(box, Icon::ExpandMore, metrics::smallIconSize);

  auto& dropdown = box.Add<Dropdown>();
  dropdown.options = std::move(options);
  dropdown.caption = caption;
  // The two functions work as a pair: the first returns the scrolled content, and the second adds
  // one option to the parent it is given.
  dropdown.buildList = BuildOptionList;
  dropdown.buildItem = BuildOption;
  // The options and the caption must be set before the first option is chosen.
  dropdown.SetValueWithoutNotify(0);
  return dropdown;
}

}  // namespace kastrell
