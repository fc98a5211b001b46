/*
 * Builds the layers window from nested objects: a root that marks out the room on the right edge,
 * and in it the visible box with a title bar and the scrolling list. The root carries the
 * LayersPanel component, LayerUI for touch or LayerUIPC for desktop, and the title bar's buttons
 * call its methods. The panel is given templates for its rows and builds them itself later. Both
 * forms share everything except those templates, the gutter and the Collapse button.
 */
#include "scenes/editor/layers_window.h"

#include "engine/ui/pointer_events.h"
#include "model/tags.h"
#include "panels/layers/draggable_layer.h"
#include "panels/layers/draggable_layer_pc.h"
#include "panels/layers/layer_ui.h"
#include "panels/layers/layer_ui_pc.h"
#include "scenes/widgets/widgets.h"

namespace kastrell {
namespace {

constexpr float width = 272;  // In the desktop layout.
// Right of the rows: a scroll bar, or room for a finger to scroll by. The touch panel is wider by
// the difference, so that names have the same room in both.
constexpr float desktopGutter = 8;
constexpr float touchGutter = 32;
constexpr float roomBelow = 100;  // For the active tool's panel on a narrow screen.

// The builder copies both arguments, because it runs long after this function has returned.
template <class RowKind>
Template RowTemplate(bool hasPicture, float gutter) {
  return {"LayerSlot", [=](Object& row) {
            RectOf(row);
            const float gap = hasPicture ? 4 : 2;
            // The face is narrower than the row by the gutter and moves left by half of it, so the
            // free strip is all on the right. With a gutter of 32, a centred face would leave 16
            // on each side; moved 16 to the left, it leaves 0 and 32. The vertical gap stays split
            // between top and bottom.
            Object& face = AddElement(row, "Face", Anchor::Fill, {-gutter, -gap});
            RectOf(face).position.x = -gutter / 2;
            face.Add<UiLayout>(Row{.gap = metrics::gap, .padding = {2, 0, 6, 0}});
            row.Add<RowKind>().background =
                face.Add<Image>(Color::white, hasPicture ? metrics::controlRadius : 5);

            RectOf(TextLabel(face, "LayerText", "", {.size = 12, .align = Align::Center}))
                .SetSize({28, 0});
            // Collapsed rows have no LayerImage, so code that looks for it must allow for that.
            if (hasPicture) {
              Object& card = AddElement(face, "Card", Anchor::Center, {68, 43});
              Background(card, Role::Thumbnail, 6);
              RectOf(Picture(card, "LayerImage")).Place(Anchor::Fill).SetSize(Vec2(-8));
            }
            RectOf(TextLabel(face, "PartName", "")).SetGrow();
          }};
}

/// A header button whose icon tells what its next click does.
void AddSwitch(Object& header, std::string name, Icon first, Icon second,
               std::function<bool()> toggle) {
  // The toggle returns the state after the click, and true shows the second icon. Minimize starts
  // with ExpandLess; the click that minimizes returns true and leaves ExpandMore. The panel must
  // therefore start in the state for which the toggle's answer would be false.
  Button& button = SmallButton(header, first, std::move(name));
  const Ref<Label> icon = button.Owner().FindChild("Icon")->Get<Label>();
  button.OnClick.Subscribe(
      [=, toggle = std::move(toggle)] { icon->SetIcon(toggle() ? second : first); });
}

LayersPanel& AddTouchPanel(Object& root, Object& header) {
  auto& panel = root.Add<LayerUI>();
  panel.layerSlot = RowTemplate<DraggableLayer>(true, touchGutter);
  panel.layerSlotCollapsed = RowTemplate<DraggableLayer>(false, touchGutter);
  AddSwitch(header, "Collapse", Icon::Menu, Icon::Image, [&panel] {
    panel.ToggleExpandCollapseLayerSlots();
    return panel.IsCollapsed();
  });
  return panel;
}

LayersPanel& AddDesktopPanel(Object& root) {
  auto& panel = root.Add<LayerUIPC>();
  panel.layerSlot = RowTemplate<DraggableLayerPC>(true, desktopGutter);
  return panel;
}

}  // namespace

Object& AddLayersWindow(Object& hud, bool isTouch) {
  const float top = metrics::headerHeight + metrics::margin;
  // The touch panel is 272 + 32 - 8 = 296 wide. Less the gutter, both forms keep 264 for the rows,
  // before the list's padding.
  const float panelWidth = width + (isTouch ? touchGutter - desktopGutter : 0);
  Object& root = AddElement(hud, "Layers", Anchor::RightEdge, {panelWidth, -top - roomBelow});
  // The height leaves out the room above and below, and the shift shares it out. With 70 above and
  // 100 below, a centred root would leave 85 at both ends; moving it up by 15 gives 70 and 100.
  RectOf(root).position = {-metrics::margin, (roomBelow - top) / 2};
  root.SetTag(Tags::layerGridUI);

  Object& box = Box(root, "Layer Box", Anchor::TopEdge, Column{});
  RectOf(box).parentMargin = 0;
  Paint(PanelFace(box), Role::Header);

  Object& header = Box(box, "Drag Handle", Row{.padding = {16, 0, 4, 0}});
  RectOf(header).SetSize({0, metrics::titleBarHeight});
  TextLabel(
      header, "Text", "Layers",
      {.size = metrics::headingText, .weight = FontWeight::SemiBold, .role = Role::HeaderText});
  Spacer(header);

  // Made before the other two header buttons because their handlers need the panel. In the touch
  // form this also puts Collapse to the left of them.
  LayersPanel& panel = isTouch ? AddTouchPanel(root, header) : AddDesktopPanel(root);
  AddSwitch(header, "Minimize", Icon::ExpandLess, Icon::ExpandMore, [&panel] {
    panel.ToggleMinimizeMaxLayerUI();
    return panel.IsMinimized();
  });
  SmallButton(header, Icon::Close, "Hide Layers").OnClick.Subscribe(panel, [&panel] {
    panel.DisableLayerUI(false);
  });
  box.Add<PointerEvents>().OnPressed.Subscribe(panel, &LayersPanel::HoldPointer);

  Object& body = Box(box, "Layer Panel", Column{.padding = {8, 0, 0, 6}});
  RectOf(body).SetGrow();
  // The panel gets its parts only here, so nothing above may call its methods directly; the
  // handlers do so on later clicks.
  panel.layerBox = box;
  panel.layerPanel = body;
  panel.scrollPane = ScrollArea(body, "Layer List");
  // The box is returned and not the root, so hiding the window leaves the object with the
  // LayersPanel active.
  return box;
}

}  // namespace kastrell
