#pragma once

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle_group.h"
#include "scenes/widgets/labels.h"

// A control's object is named after its caption. Its labels are the children "Icon" and "Text".
namespace kastrell {

/// An icon alone, on a square.
Button& SmallButton(Object& parent, Icon icon, std::string name,
                    float side = metrics::controlHeight);
/// An icon above a caption, as in the tool rail.
Button& IconButton(Object& parent, Icon icon, std::string caption);
Toggle& IconToggle(Object& parent, Icon icon, std::string caption);

// A caption with an optional icon before it.
Button& TextButton(Object& parent, std::string caption, std::optional<Icon> icon = {});
Button& PrimaryButton(Object& parent, std::string caption, std::optional<Icon> icon = {});
Toggle& TextToggle(Object& parent, std::string caption, std::optional<Icon> icon = {});

/// Shows a control made here in the accent colour, as a toggle that is on, or plain again.
void ShowAsActive(Control& control, bool isActive);
/// Shows a control that can no longer be used and whose caption tells an outcome: undimmed, with
/// the contrast of text on a panel.
void ShowAsOutcome(Control& control);

/// A square whose Image shows a colour.
Button& ColorButton(Object& parent, std::string name, Color color);

struct TogglePair {
  Toggle& on;
  Toggle& off;
};

/// Two toggles of one group side by side, under an object called `name`. It starts as off.
TogglePair OnOffPair(Object& parent, std::string name, std::string onCaption = "On",
                     std::string offCaption = "Off");

Slider& SliderBar(Object& parent, std::string name, float minValue, float maxValue,
                  float width = 136);
/// The items of its open list are named after the options.
Dropdown& DropdownBox(Object& parent, std::string name, std::vector<std::string> options,
                      float width = 140);

}  // namespace kastrell
