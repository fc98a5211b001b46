/*
 * Lays out the window that the pickers share: filters across the top, then the list on the left
 * and the preview with the confirm button on the right. PickerWindow fills in the frame's label
 * and marker itself and returns the places that the caller has to fill. EntryGrid and EntryTile
 * then supply the list and its entries.
 */
#include "scenes/editor/picker_widgets.h"

#include "model/tags.h"
#include "scenes/widgets/text_field.h"

namespace kastrell {
namespace {

constexpr float previewWidth = 380;
constexpr float captionHeight = 26;

// Fills whatever object is its parent, above the layout's control, and lets clicks through to what
// lies beneath it.
Object& ChoiceMarker(Object& parent) {
  Object& marker = AddElement(parent, "Choice", Anchor::Fill);
  RectOf(marker).ignoresLayout = true;
  Outline(Background(marker, Role::Clear, metrics::controlRadius), Role::Accent, 3).takesHits =
      false;
  marker.SetActive(false);
  return marker;
}

}  // namespace

PickerParts PickerWindow(PickerFrame& frame, const PickerLook& look) {
  Object& root = frame.Owner();
  root.SetTag(Tags::partMenu);
  const PopupParts window = PopupFrame(root, look.title, look.size);
  frame.choiceMarker = ChoiceMarker(root);

  Object& filters =
      Box(window.body, "Filters",
          Grid{.cell = {80, metrics::controlHeight}, .gap = 6, .columns = look.filterColumns});
  Object& columns = Box(window.body, "Columns", Row{.gap = 12, .align = Align::Stretch});
  RectOf(columns).SetGrow();

  Object& list = RectOf(Box(columns, "List", Column{.gap = metrics::gap})).SetGrow().Owner();
  InputField& search = SearchField(Box(list, "Search Row", Row{}), "Search", "Search");

  Object& side = Box(columns, "Side", Column{.gap = 12});
  // The side has a fixed width and the list takes the rest. In a window 1140 wide that is 1140 -
  // 380 - 12 = 748, less the body's own padding.
  RectOf(side).size.x = previewWidth;
  Object& stage = RectOf(AddElement(side, "Stage")).SetGrow().Owner();
  Background(stage, Role::Thumbnail, metrics::controlRadius);
  frame.partPreviewText = TextLabel(
      side, "Preview Name", "",
      {.size = metrics::titleText, .weight = FontWeight::SemiBold, .align = Align::Center});
  frame.partPreviewText->Owner().SetTag(Tags::partMenuPreviewText);
  RectOf(*frame.partPreviewText).size.y = 24;
  Button& confirm = PrimaryButton(side, look.confirmCaption, Icon::Check);
  RectOf(confirm).size.y = 44;
  // The order must match the fields of PickerParts. Three of them are plain Object references, so
  // a mix-up would still compile.
  return {search, filters, list, stage, confirm};
}

Object& EntryGrid(Object& parent) {
  const Grid grid{.cell = {128, 104}, .gap = metrics::gap, .padding = {0, 0, 12, 0}};
  // Returns the content and not the scroll area around it, since entries must be inside the
  // content to scroll.
  return ScrollArea(parent, "Entries", grid).content->Owner();
}

Button& EntryTile(Object& entry, std::string iconName, const Sprite& sprite) {
  Background(entry, Role::Control, metrics::controlRadius);
  // In a tile 104 high the well is 104 - 30 = 74. Centred it would leave 15 above and below;
  // raised by 11 it leaves 4 at the top and 26 for the caption.
  Object& well = AddElement(entry, "Well", Anchor::Fill, {-8, -4 - captionHeight});
  RectOf(well).position.y = (captionHeight - 4) / 2;
  Background(well, Role::Thumbnail, metrics::controlRadius - 3).takesHits = false;
  Image& icon = Picture(well, std::move(iconName));
  icon.sprite = sprite;
  RectOf(icon).size = Vec2(-12);
  RectOf(TextLabel(entry, "PartNameText", "", {.size = 12, .align = Align::Center}))
      .Place(Anchor::BottomEdge)
      .SetSize({-8, captionHeight});
  return entry.Add<Button>();
}

}  // namespace kastrell
