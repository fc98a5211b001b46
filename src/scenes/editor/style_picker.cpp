/*
 * Makes a template for the style pop-up. Building it fills a picker window with one tab per
 * material type, each a page with its own entry grid and script, and sets up a preview area with
 * templates for its rows and icons. One ToggleGroup joins the tabs, and each toggle shows or hides
 * its page through its value event. The tabs share the window's search field.
 */
#include "scenes/editor/style_picker.h"

#include "model/catalogue/catalogue.h"
#include "model/tags.h"
#include "panels/style_picker/style_part_apply_ui_script.h"
#include "panels/style_picker/style_part_pop_up_ui_script.h"
#include "panels/style_picker/style_thumbnail_icon_script.h"
#include "scenes/editor/picker_widgets.h"

namespace kastrell {
namespace {

using MaterialType = WeaponMaterialSO::MaterialType;

/// Every type before the default one has a tab.
constexpr int tabCount = static_cast<int>(MaterialType::Default);

/// Styles are shown on a part, since they build on its shading and edges.
Sprite SampleSprite() {
  // Falls back to a plain solid sprite when the catalogue lacks the part, so the tiles have a
  // picture either way.
  const WeaponPartSO* sample = Catalogue::Instance().FindPart("carbine_stock");
  return sample ? sample->Picture() : Sprite::Solid({8, 5});
}

void BuildEntry(Object& entry) {
  EntryTile(entry, "StyleThumbnailIcon", SampleSprite())
      .OnClick.Subscribe(entry.Add<StyleThumbnailIconScript>(), &StyleThumbnailIconScript::OnClick);
}

void BuildPreviewRow(Object& row) {
  RectOf(row).size.y = 150;
  row.Add<UiLayout>(Row{.gap = 12, .align = Align::Stretch});
}

void BuildPreviewIcon(Object& icon) {
  icon.SetTag(Tags::partMenuPreview);
  RectOf(icon).SetGrow();
  auto& image = icon.Add<Image>();
  image.isPicture = true;
  image.takesHits = false;
}

// Starts the page inactive and leaves it to the toggle to activate it. The subscription must be in
// place before the toggle is switched on, or the page would stay hidden.
Toggle& AddTab(const PickerParts& window, MaterialType type) {
  const std::string name(NameOf(type));
  Object& page = RectOf(Box(window.list, name + " Tab", Column{})).SetGrow().Owner();
  page.SetActive(false);

  auto& tab = page.Add<StylePartPopUpUIScript>();
  tab.weaponMaterialListSO = &Catalogue::Instance().styles;
  tab.contentPanel = EntryGrid(page);
  tab.materialScrollImageTemplate = {"Entry", BuildEntry};
  tab.defaultSprite = SampleSprite();
  tab.defaultMaterialSO = Catalogue::Instance().defaultStyle;
  tab.SearchText = window.search;
  tab.materialType = type;

  Toggle& toggle = TextToggle(window.filters, name);
  toggle.OnValueChanged.Subscribe(page, &Object::SetActive);
  return toggle;
}

void BuildStylePicker(Object& root) {
  auto& frame = root.Add<StylePartApplyUIScript>();
  const PickerParts window = PickerWindow(frame, {"Style", "Apply", {1000, 560}, tabCount});
  frame.applyStyleButton = window.confirmButton;
  frame.partPreviewText->SetText("Choose a style");
  frame.previewRowTemplate = {"Row", BuildPreviewRow};
  frame.partPreviewIconTemplate = {"Preview", BuildPreviewIcon};

  // The view is only as tall as its rows, so that a few of them stand in the middle.
  const ScrollView& previews =
      ScrollArea(window.stage, "Previews", Column{.gap = 12, .padding = 16});
  RectOf(previews).Place({{0, 0.5f}, {1, 0.5f}}).parentMargin = 0;
  frame.partPreviewImagePanel = previews.content->Owner();

  auto& tabs = window.filters.Add<ToggleGroup>();
  for (int type = 0; type < tabCount; ++type) {
    Toggle& toggle = AddTab(window, static_cast<MaterialType>(type));
    tabs.Add(toggle);
    // Opens the first tab; by now the toggle is in the group and bound to its page.
    if (type == 0) toggle.SetIsOn(true);
  }
}

}  // namespace

Template StylePickerTemplate() { return {"StylePicker", BuildStylePicker}; }

}  // namespace kastrell
