/*
 * Builds the elements that hold others, such as canvases, boxes, panels and scroll areas, and
 * gives elements their faces and outlines. Panel is a Box with a PanelFace, which in turn is a
 * Background with an Outline. Colours are given as roles rather than fixed values, except for
 * shadows and clear images.
 */
#include "scenes/widgets/containers.h"

#include "engine/ui/pointer_events.h"

namespace kastrell {

Object& ScreenCanvas(std::string name, bool isTouch, int sortOrder) {
  Object& root = Object::Create(std::move(name));
  root.layer = Layer::UI;
  root.Add<UiRect>();
  auto& canvas = root.Add<Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.referenceSize = isTouch ? Vec2(1170, 540) : Vec2(1440, 810);
  if (!isTouch) canvas.minimumSize = {1200, 675};
  return root;
}

Object& Box(Object& parent, std::string name, const Arrangement& arrangement) {
  return Box(parent, std::move(name), Anchor::Center, arrangement);
}

Object& Box(Object& parent, std::string name, const Anchor& anchor,
            const Arrangement& arrangement) {
  Object& box = AddElement(parent, std::move(name), anchor);
  box.Add<UiLayout>(arrangement);
  return box;
}

Object& Panel(Object& parent, std::string name, const Anchor& anchor, Arrangement arrangement) {
  std::visit(
      [](auto& kind) {
        // Zero padding counts as not given, so a panel cannot be asked to have none. The
        // arrangement is a copy, and the caller's own stays as it was.
        if (kind.padding.Total() == Vec2(0)) kind.padding = metrics::gap;
      },
      arrangement);
  Object& panel = Box(parent, std::move(name), anchor, arrangement);
  // Moves the panel inwards from its edge: a pivot of 0 gives +margin, 1 gives -margin, and 0.5
  // gives no shift.
  RectOf(panel).position = (1.f - 2.f * anchor.pivot) * metrics::margin;
  // On an axis where the anchor stretches from 0 to 1, the panel loses a margin at both ends. On
  // an axis where it is a point, the size is 0 and the panel fits its content.
  RectOf(panel).size = (anchor.max - anchor.min) * (-2 * metrics::margin);
  PanelFace(panel);
  return panel;
}

Image& PanelFace(Object& element) {
  Image& face = Outline(Background(element, Role::Panel, metrics::panelRadius), Role::PanelEdge);
  face.shadowSize = 7;
  face.shadowColor = ColorOf(Role::Shadow);
  return face;
}

Image& Background(Object& element, Role role, float cornerRadius) {
  RectOf(element);
  // Reuses an image that is already there, so a control can be repainted again and again without
  // piling up images.
  auto& image = element.GetOrAdd<Image>();
  image.cornerRadius = cornerRadius;
  return Paint(image, role);
}

Image& Outline(Image& image, Role role, float width) {
  // The face and the border share one Themed. An image with a plain colour has none yet and gets
  // it here.
  Themed* themed = image.Get<Themed>();
  (themed ? *themed : image.Owner().Add<Themed>(image)).SetBorderRole(role);
  image.borderWidth = width;
  return image;
}

Object& Spacer(Object& parent) { return RectOf(AddElement(parent, "Spacer")).SetGrow().Owner(); }

Object& Divider(Object& parent) {
  const auto* layout = parent.Get<UiLayout>();
  // In a row the line stands upright, 1 by 28. In a column, a grid or a parent without a layout it
  // lies flat.
  const bool isUpright = layout && std::holds_alternative<Row>(layout->arrangement);
  Object& line = AddElement(parent, "Line", Anchor::Center, isUpright ? Vec2(1, 28) : Vec2(0, 1));
  Background(line, Role::Line).takesHits = false;
  return line;
}

ScrollView& ScrollArea(Object& parent, std::string name,
                       const std::optional<Arrangement>& arrangement) {
  Object& area = AddElement(parent, std::move(name), Anchor::Fill);
  RectOf(area).SetGrow().clipsChildren = true;
  // The invisible image lets the pointer hit the area between the items too.
  area.Add<Image>(Color::clear);
  Object& content = AddElement(area, "Content", Anchor::TopEdge);
  if (arrangement) content.Add<UiLayout>(*arrangement);

  // The grip is wider than the bar that shows.
  Object& thumb = AddElement(area, "Thumb", Anchor::TopRight, {10, 0});
  thumb.Add<Image>(Color::clear);
  Object& bar = AddElement(thumb, "Bar", Anchor::RightEdge, {4, 0});
  // The bar is 4 wide in a grip of 10. Set 2 in from the right, it leaves 4 units of grip on its
  // left.
  RectOf(bar).position.x = -2;
  Background(bar, Role::FaintText, 2);
  RectOf(bar).opacity = 0.7f;

  auto& view = area.Add<ScrollView>();
  view.content = RectOf(content);
  view.thumb = RectOf(thumb);
  thumb.Add<PointerEvents>().OnDragged.Subscribe(view, &ScrollView::DragThumb);
  return view;
}

}  // namespace kastrell
