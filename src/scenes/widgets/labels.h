#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_layout.h"
#include "scenes/widgets/theme.h"

namespace kastrell {

struct TextLook {
  float size = metrics::bodyText;
  FontWeight weight = FontWeight::Medium;
  Role role = Role::Text;
  Align align = Align::Start;
  bool wraps = false;  ///< Otherwise what does not fit ends in an ellipsis.
};

Label& TextLabel(Object& parent, std::string name, std::string text, const TextLook& look = {});
/// Its object is named "Icon".
Label& IconLabel(Object& parent, Icon icon, float size = metrics::iconSize, Role role = Role::Icon);
/// An image that shows only its sprite and lets the pointer through. It fills a plain parent when
/// it has no size.
Image& Picture(Object& parent, std::string name, Vec2 size = {0, 0});

}  // namespace kastrell
