/*
 * Connects the Add Part button to a pop-up that lists the catalogue's parts, filters them and
 * shows a preview. The window is described by a Template and built by BuildPartPicker when the
 * pop-up is made, so nothing in it exists before that. The frame handles choosing and placing, and
 * the PartList on the same object handles the entries, the search and the filters. When a part is
 * placed, the frame's event reaches PlacementFraming, which lives on the camera's object and so
 * outlasts the pop-up.
 */
#include "scenes/editor/part_picker.h"

#include "engine/gfx/camera.h"
#include "engine/ui/popup_opener.h"
#include "model/catalogue/catalogue.h"
#include "model/tags.h"
#include "model/theme_manager.h"
#include "panels/part_picker/part_selection_place_ui_script.h"
#include "panels/part_picker/part_selection_pop_up_ui_script.h"
#include "panels/part_picker/part_thumbnal_icon_script.h"
#include "panels/part_picker/placement_framing.h"
#include "panels/part_properties.h"
#include "scenes/editor/picker_widgets.h"

namespace kastrell {
namespace {

using PartList = PartSelectionPopUpUIScript;
using PartType = WeaponPartSO::PartType;

// A chip selects by names, separated by commas, by a condition, or by both. Barrels has just a
// condition, Rifles just a name, Pistols has both, and All has neither. The condition is a plain
// function pointer, which lets the table be constexpr; null means no extra test.
struct Filter {
  const char* caption;
  const char* list;
  bool (*condition)(const WeaponPartSO&) = nullptr;
};

bool IsPreset(const WeaponPartSO& part) { return part.weaponPresetSO != nullptr; }

/// By name alone, the pistol grips of rifles would count too.
bool IsForPistols(const WeaponPartSO& part) {
  return part.weaponType == WeaponPartSO::WeaponType::Pistol;
}

// True for a part of one of the given kinds that isn't a preset. Is<Grip, PistolGrip, ForeGrip>
// tests the type against the three in turn, joined by "or". A preset fails even if its own part
// type is among them.
template <PartType... kinds>
bool Is(const WeaponPartSO& part) {
  return !IsPreset(part) && ((part.partType == kinds) || ...);
}

// The order here is the order of the chips. All must stay first, because the picker marks the
// first chip as chosen when it opens. The click handlers keep references to these entries, so the
// table must outlive the pop-up.
constexpr Filter filters[] = {
    {"All", ""},
    {"Presets", "", IsPreset},
    {"Rifles", "AssaultRifle"},
    {"SMGs", "SMG"},
    {"LMGs", "LMG"},
    {"DMRs", "DMR"},
    {"Snipers", "Sniper"},
    {"Shotguns", "Shotgun"},
    {"Pistols", "Pistol", IsForPistols},
    {"Melee", "Melee"},
    {"Receivers", "Receiver"},
    {"Barrels", "", Is<PartType::Barrel>},
    {"Hand Guards", "HandGuard,RIS"},
    {"Stocks", "Fixed,Folding,Collapsable,Adjustable,BufferTube,CheekRest,ButtPlate"},
    {"Grips", "", Is<PartType::Grip, PartType::PistolGrip, PartType::ForeGrip>},
    {"Magazines", "", Is<PartType::Mag, PartType::MagAdaper>},
    {"Sights", "IronSight,Optic,Magnifier,Scope"},
    {"Muzzles", "Compensator,FlashHider,Silencer"},
    {"Attachments", "",
     Is<PartType::Rail, PartType::Electronic, PartType::Bipod, PartType::Underbarrel>},
    {"Mechanics", "Bolt,DustCover,Gas,DeltaRing,Chamberlid,ChargingHandle,Trigger"},
};

void AddFilterButton(Object& parent, PartList& list, const Filter& filter) {
  Object& chip = AddElement(parent, filter.caption);
  auto& face = chip.Add<Image>(list.filterButtonUnselectedColor, metrics::controlRadius);
  RectOf(TextLabel(chip, "Text", filter.caption, {.align = Align::Center})).Place(Anchor::Fill);
  list.filterButtonsImageList.emplace_back(face);
  // All set the sub-part filter: once there is one, a weapon-type filter would have no effect.
  chip.Add<Button>().OnClick.Subscribe(list, [&list, &face, &filter] {
    list.FilterButtonClicked(&face);
    // Set before the names are applied, so that they never meet the previous chip's condition. A
    // null counts too: going from Pistols to Rifles clears IsForPistols.
    list.filterCondition = filter.condition;
    list.FilterSubPartType(filter.list);
  });
}

void BuildEntry(Object& entry) {
  EntryTile(entry, "PartThumbnailIcon")
      .OnClick.Subscribe(entry.Add<PartThumbnalIconScript>(), &PartThumbnalIconScript::OnClick);
}

Object& NoMatchNotice(Object& parent) {
  Object& notice =
      TextLabel(parent, "No Match", "No parts match", {.role = Role::FaintText}).Owner();
  // The notice lies in the same column as the search row and the grid, and must not take up a row
  // there.
  RectOf(notice).ignoresLayout = true;
  notice.SetActive(false);
  return notice;
}

void BuildPartPicker(Object& root) {
  auto& frame = root.Add<PartSelectionPlaceUIScript>();
  const PickerParts window = PickerWindow(frame, {"Add Part", "Place", {1140, 700}, 10});
  frame.placePartButton = window.confirmButton;
  frame.partPreviewImagePanel = Picture(window.stage, "Preview");
  // The chain goes from the picture to its rectangle and on to its object, so the tag lands on the
  // preview itself.
  RectOf(*frame.partPreviewImagePanel).SetSize(Vec2(-40)).Owner().SetTag(Tags::partMenuPreview);

  auto& list = root.Add<PartList>();
  list.weaponPartListSO = &Catalogue::Instance().parts;
  list.contentPanel = EntryGrid(window.list);
  list.wpnScrollImageTemplate = {"Entry", BuildEntry};
  list.SearchText = window.search;
  list.noMatchNotice = NoMatchNotice(window.list);
  // Must be set before the loop below, since AddFilterButton paints each new chip in this colour.
  list.filterButtonUnselectedColor = ColorOf(Role::Control);
  list.filterButtonSelectedColor = ThemeManager::Instance().Palette().toggleActive;
  for (const Filter& filter : filters) AddFilterButton(window.filters, list, filter);
  // Marks All as chosen without applying a filter. This fits because All has no names and no
  // condition, and a new list has none set either.
  list.FilterButtonClicked(list.filterButtonsImageList.front().Get());
}

}  // namespace

void AddPartPicker(EditorLayout& layout) {
  using enum PlacementFraming::Side;
  auto& framing = layout.camera->Owner().Add<PlacementFraming>();
  framing.camera = layout.camera;
  framing.area = layout.workspace;
  // Each obstacle is paired with the side of the workspace it takes up. The Refs are read from the
  // layout now, so all these panels must have been made already.
  framing.obstacles = {
      {layout.toolRail, Left},           {layout.layersBox, Right},
      {layout.drawingToolbar, Top},      {layout.properties->propertyButtonsPanel, Bottom},
      {layout.scaleRotatePanel, Bottom}, {layout.panAndZoomPanel, Bottom}};
  // Copies a Ref to the framing, as the template is used after this function and its layout are
  // gone. The subscription follows BuildPartPicker, which adds the script that Get looks up.
  const Template picker{"PartPicker", [framing = Ref(framing)](Object& root) {
                          BuildPartPicker(root);
                          root.Get<PartSelectionPlaceUIScript>()->OnPlaced.Subscribe(
                              *framing, &PlacementFraming::Frame);
                        }};
  auto& opener = layout.addPartButton->Owner().Add<PopupOpener>(picker);
  layout.addPartButton->OnClick.Subscribe(opener, &PopupOpener::OpenPopup);
}

}  // namespace kastrell
