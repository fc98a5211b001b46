#pragma once

#include <string>

#include "engine/ui/input_field.h"
#include "panels/picker_frame.h"
#include "scenes/widgets/widgets.h"

// What the part picker and the style picker look like in common.
namespace kastrell {

struct PickerParts {
  InputField& search;
  Object& filters;  ///< A grid across the top.
  Object& list;     ///< A column for the list, on the left.
  Object& stage;    ///< The surface for the preview, on the right.
  Button& confirmButton;
};

struct PickerLook {
  std::string title;
  std::string confirmCaption;
  Vec2 size;
  int filterColumns;
};

/// Lays out the pop-up on the object of `frame`, and gives the frame its label and marker.
PickerParts PickerWindow(PickerFrame& frame, const PickerLook& look);

/// A scrolling grid. Entries go into the object that is returned.
Object& EntryGrid(Object& parent);

/// Makes `entry` a button with a picture called `iconName` over the label "PartNameText".
Button& EntryTile(Object& entry, std::string iconName, const Sprite& sprite = {});

}  // namespace kastrell
