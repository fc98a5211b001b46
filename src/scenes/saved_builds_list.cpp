/*
 * Fills the screen's body with two cards side by side, a searchable list of builds and a preview.
 * A LoadBuildManager on the body receives the controls, along with the templates for rows and
 * dialogs. The functions here lay things out and hand them over, and leave the behaviour to the
 * manager.
 */
#include "scenes/saved_builds_list.h"

#include "engine/ui/input_field.h"
#include "panels/storage/load_build_manager.h"
#include "scenes/dialogs.h"
#include "scenes/widgets/text_field.h"
#include "scenes/widgets/widgets.h"
#include "shell/scene_handler.h"

namespace kastrell {
namespace {

constexpr float listWidth = 520;
constexpr float cardPadding = 16;

// Builds one list row. Name and date start empty, and the item component is given the labels and
// buttons, so whatever fills the row can go through its fields.
void BuildRow(Object& row) {
  RectOf(row).SetSize({0, 64});
  row.Add<UiLayout>(Row{.gap = metrics::gap, .padding = {16, 0, 12, 0}});
  Background(row, Role::Field, metrics::controlRadius);
  auto& item = row.Add<LoadBuildListItem>();

  Object& texts = Box(row, "Texts", Column{.gap = 2});
  RectOf(texts).SetGrow();
  item.BuildNameText =
      TextLabel(texts, "Name", "", {.size = metrics::headingText, .weight = FontWeight::SemiBold});
  item.DateTimeText =
      TextLabel(texts, "Date", "", {.weight = FontWeight::Regular, .role = Role::SoftText});
  item.TrashIcon = SmallButton(row, Icon::Delete, "Delete");
  item.LoadButton = PrimaryButton(row, "Load", Icon::FolderOpen);
}

Object& Card(Object& parent, std::string name) {
  Object& card = Box(parent, std::move(name), Column{.gap = 12, .padding = cardPadding});
  PanelFace(card);
  return card;
}

void AddList(Object& parent, LoadBuildManager& manager) {
  Object& card = Card(parent, "List");
  RectOf(card).SetSize({listWidth, 0});
  // The field takes the card's width less the padding on both sides: 520 - 2 * 16 = 488.
  manager.searchText = SearchField(card, "Search", "Search builds", listWidth - 2 * cardPadding);
  // The manager gets the scrolled content, not the scroll view, so what it adds there moves with
  // the scrolling.
  manager.contentPanel = ScrollArea(card, "Builds", Column{.gap = 6}).content->Owner();
}

void AddPreview(Object& parent, LoadBuildManager& manager) {
  Object& card = Card(parent, "Preview");
  // The preview grows into the width that the fixed-width list leaves.
  RectOf(card).SetGrow();
  manager.previewName = TextLabel(
      card, "Preview Name", "",
      {.size = metrics::titleText, .weight = FontWeight::SemiBold, .align = Align::Center});
  RectOf(*manager.previewName).SetSize({0, metrics::controlHeight});

  Object& mat = AddElement(card, "Mat");
  RectOf(mat).SetGrow();
  Background(mat, Role::Thumbnail, metrics::controlRadius);
  manager.previewImage = Picture(mat, "Preview Image");
  RectOf(*manager.previewImage).SetSize(Vec2(-48));
}

}  // namespace

void AddSavedBuildsList(LoadBuildLayout& layout) {
  // The manager sits on the body, one level above the content panel that it is handed below.
  auto& manager = layout.body.Add<LoadBuildManager>();
  manager.sceneHandler = layout.sceneHandler;
  manager.headerVersionText = layout.versionText;
  manager.alertModalTemplate = AlertModalTemplate();
  manager.notificationModalTemplate = NotificationModalTemplate();
  manager.loadBuildListItemTemplate = {"Build Row", BuildRow};

  Object& content =
      Box(layout.body, "Saved Builds", Anchor::Fill,
          Row{.gap = metrics::margin, .padding = metrics::margin, .align = Align::Stretch});
  manager.mainContentPanel = content;
  AddList(content, manager);
  AddPreview(content, manager);
}

}  // namespace kastrell
