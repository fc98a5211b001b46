#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_layout.h"
#include "scenes/widgets/theme.h"

// Builders add one element to `parent`. It fits its content until RectOf(element) says otherwise.
namespace kastrell {

/// A root object with a Canvas that follows the screen's size.
Object& ScreenCanvas(std::string name = "Canvas", bool isTouch = false, int sortOrder = 0);

/// An invisible row, column or grid: `Box(parent, "Tools", Row{.gap = 8})`.
Object& Box(Object& parent, std::string name, const Arrangement& arrangement);
/// The same, hung on an anchor.
Object& Box(Object& parent, std::string name, const Anchor& anchor, const Arrangement& arrangement);

/// A raised card, a margin away from the edges it hangs on. Without padding it gets the usual.
Object& Panel(Object& parent, std::string name, const Anchor& anchor, Arrangement arrangement);
/// Gives an existing element the look of a panel.
Image& PanelFace(Object& element);
/// Gives an existing element a background, which stops the pointer.
Image& Background(Object& element, Role role, float cornerRadius = 0);
/// Outlines an image that has a role.
Image& Outline(Image& image, Role role = Role::Outline, float width = 1);

/// Takes up the room left in a row or column.
Object& Spacer(Object& parent);
/// A hairline across a row or column.
Object& Divider(Object& parent);

/// A scroll view that grows in a row or column and otherwise fills its parent. Add the items to
/// `content->Owner()`. Without an arrangement, the caller places them and sets the content's
/// height.
ScrollView& ScrollArea(Object& parent, std::string name,
                       const std::optional<Arrangement>& arrangement = {});

}  // namespace kastrell
