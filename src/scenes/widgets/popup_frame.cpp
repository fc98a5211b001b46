/*
 * Builds the frame of a pop-up on a template's root object. PopupCard places the root and adds the
 * Popup, and PopupFrame stacks a title bar and a growing body in that card. The close button is
 * bound to the popup and is also the control of the root's Dismisser.
 */
#include "scenes/widgets/popup_frame.h"

#include "engine/ui/dismisser.h"
#include "scenes/widgets/containers.h"
#include "scenes/widgets/controls.h"

namespace kastrell {

Popup& PopupCard(Object& root, Vec2 size, const Arrangement& arrangement) {
  RectOf(root).Place(Anchor::Center).SetSize(size).parentMargin = 12;
  root.Add<UiLayout>(arrangement);
  // A pop-up casts a deeper shadow than the 7 that PanelFace gives.
  PanelFace(root).shadowSize = 18;
  return root.Add<Popup>();
}

Object& TitleBar(Object& card, std::string title) {
  Object& bar = Box(card, "Top Bar", Row{.padding = {metrics::margin, 0, 6, 0}});
  RectOf(bar).size.y = metrics::titleBarHeight;
  bar.Add<Image>(Color::clear);

  // A taller rounded box, cut off below, leaves only its upper corners round.
  Object& window = AddElement(bar, "Face", Anchor::Fill);
  // The face lies behind the title and must not take a place in the row. Clipping cuts off the
  // lower corners.
  RectOf(window).ignoresLayout = RectOf(window).clipsChildren = true;
  // Hung by its top edge, the shape is taller than the bar by one radius, which is just the part
  // that holds the lower corners.
  Object& shape =
      AddElement(window, "Shape", {{0, 0}, {1, 1}, {0.5f, 1}}, {0, metrics::panelRadius});
  Outline(Background(shape, Role::Header, metrics::panelRadius), Role::PanelEdge);

  const TextLook look{metrics::headingText, FontWeight::SemiBold, Role::HeaderText};
  // The growing title pushes buttons that are added later to the right.
  RectOf(TextLabel(bar, "Title", std::move(title), look)).SetGrow();
  return bar;
}

PopupParts PopupFrame(Object& root, std::string title, Vec2 size, const Arrangement& body) {
  Popup& popup = PopupCard(root, size, Column{});
  Object& bar = TitleBar(root, std::move(title));
  Button& close = SmallButton(bar, Icon::Close, "Close", 32);
  close.OnClick.Subscribe(popup, &Popup::Close);
  root.Add<Dismisser>().control = close;
  Object& content = RectOf(Box(root, "Body", body)).SetGrow().Owner();
  return {popup, bar, *bar.FindChild("Title")->Get<Label>(), close, content};
}

}  // namespace kastrell
