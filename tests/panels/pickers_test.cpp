/*
 * Opens the part picker and the style picker as a user would and checks what they list, what they
 * place or apply, and whether a placed part can be seen between the panels. The helpers read the
 * entries from the interface and the parts from the instance registry, so the two sides are
 * checked against each other and against the catalogue. Both pickers open and close over some
 * frames, so the tests wait after those steps before going on.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/core/text.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/ui/label.h"
#include "model/catalogue/catalogue.h"
#include "model/instance_registry.h"
#include "panels/drawn_line.h"
#include "support/editor_fixture.h"

namespace kastrell {
namespace {

// Filtering and searching switch entries off instead of removing them, so the ones still active
// are those on show. The set leaves their order out of the comparison.
std::set<std::string> ShownEntries() {
  std::set<std::string> names;
  for (const Object* entry : AppFixture::Find("Entries/Content").Children()) {
    if (entry->IsActiveSelf()) names.insert(entry->name);
  }
  return names;
}

// Counts parts, not placings: a preset adds one for each part it is made of.
size_t PartCount() { return InstanceRegistry::Instance().placedInstances.size(); }

/// The canvas between the panels, in screen pixels.
Rect FreeCanvas() {
  // Narrows the workspace to the inner edges of the four panels around it. As y grows upwards, the
  // toolbar's lower edge is the top of the free area, and the upper edge of the property buttons
  // is its bottom.
  Rect free = AppFixture::ScreenRect(AppFixture::Find("Workspace"));
  free.min.x = AppFixture::ScreenRect(AppFixture::Find("ToolRail")).max.x;
  free.max.x = AppFixture::ScreenRect(AppFixture::Find("Layer Box")).min.x;
  free.max.y = AppFixture::ScreenRect(AppFixture::Find("Drawing Toolbar")).min.y;
  free.min.y = AppFixture::ScreenRect(AppFixture::Find("Property Buttons")).max.y;
  return free;
}

// Two opposite corners are enough, as both rectangles have upright sides. The result carries both
// areas, so a failure prints them.
testing::AssertionResult ShowsWhole(Rect world) {
  const Rect seen{AppFixture::ToScreen(world.min), AppFixture::ToScreen(world.max)};
  const Rect free = FreeCanvas();
  if (free.Contains(seen.min) && free.Contains(seen.max)) return testing::AssertionSuccess();
  const auto text = [](Rect rect) {
    return fmt::format("({}, {})-({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
  };
  return testing::AssertionFailure() << text(seen) << " is not in " << text(free);
}

class PartPickerTest : public EditorFixture {
 protected:
  PartPickerTest() { Open(); }

  void Open() {
    Click("Add Part");
    StepSeconds(0.3f);
  }

  /// The entries that the filter button shows when it is pressed first.
  std::set<std::string> ShownBy(const std::string& filter) {
    // Closing and opening again clears the filter pressed before. The picker must be open when
    // this is called.
    Click("PartPicker(Clone)/Close");
    StepSeconds(0.3f);
    Open();
    Click(filter);
    return ShownEntries();
  }
};

TEST_F(PartPickerTest, PlaceAtOncePlacesTheFirstEntry) {
  Click("Place");
  StepSeconds(0.3f);
  EXPECT_FALSE(IsShown("PartPicker(Clone)"));
  const WeaponPartSO& first = *Catalogue::Instance().parts.weaponPartSOList.front();
  // The picker's first entry has to be a preset, as the expected count is read through it.
  ASSERT_TRUE(first.weaponPresetSO);
  EXPECT_EQ(PartCount(), first.weaponPresetSO->parts.size());
}

TEST_F(PartPickerTest, SearchIsCaseBlindAndTheFilterAppliesOnTop) {
  Click("Search");
  Type("bAR");
  std::set<std::string> barrels;
  for (const auto* part : Catalogue::Instance().parts.weaponPartSOList) {
    if (ContainsIgnoringCase(part->partName, "bar")) barrels.insert(part->id);
  }
  EXPECT_EQ(ShownEntries(), barrels);
  // The search stays in force, so what remains must meet both conditions.
  Click("Pistols");
  for (const auto& id : ShownEntries()) {
    EXPECT_TRUE(barrels.contains(id));
    EXPECT_EQ(Catalogue::Instance().FindPart(id)->weaponType, WeaponPartSO::WeaponType::Pistol);
  }
  // Without this the loop above would pass on an empty list.
  EXPECT_FALSE(ShownEntries().empty());
  Click("Search");
  Type("zzz");
  EXPECT_TRUE(ShownEntries().empty());
  EXPECT_TRUE(IsShown("No Match"));
}

TEST_F(PartPickerTest, EveryFilterButtonWorksAfterAnyOther) {
  const std::vector<std::string> filters = {"All",   "Presets", "Pistols",   "Barrels",
                                            "Grips", "Stocks",  "Magazines", "Mechanics"};
  std::map<std::string, std::set<std::string>> alone;
  for (const auto& filter : filters) {
    alone[filter] = ShownBy(filter);
    EXPECT_FALSE(alone[filter].empty()) << filter;
  }
  // Tries 64 pairs, among them a filter pressed twice, against what the second shows when pressed
  // first.
  for (const auto& first : filters) {
    for (const auto& second : filters) {
      Click(first);
      Click(second);
      EXPECT_EQ(ShownEntries(), alone[second]) << first << " then " << second;
    }
  }
}

TEST_F(PartPickerTest, OnlyTwoQuickClicksOnOneEntryPlaceIt) {
  Click("Barrels");
  Click("mid_barrel");
  // Long enough that the next click on the same entry does not count as a double click. The click
  // after that one is quick but meets another entry, so it places nothing either.
  StepSeconds(0.3f);
  Click("mid_barrel");
  Click("pencil_barrel");
  EXPECT_EQ(PartCount(), 0);
  EXPECT_EQ(Find<Label>("Preview Name").Text(), "Pencil Barrel");
  // Keeps the click on pencil_barrel above from pairing with the first of the two below.
  StepSeconds(0.3f);
  Click("pencil_barrel");
  Click("pencil_barrel");
  StepSeconds(0.3f);
  EXPECT_EQ(PartCount(), 1);
  EXPECT_EQ(Newest().GetWeaponPartScript()->weaponPartSO->id, "pencil_barrel");
  EXPECT_FALSE(IsShown("PartPicker(Clone)"));
}

TEST_F(PartPickerTest, APlacedPresetShowsWholeBetweenThePanelsAtAnyWindowSize) {
  const WeaponPartSO* widest = nullptr;
  for (const auto* entry : Catalogue::Instance().parts.weaponPartSOList) {
    const auto width = [](const WeaponPartSO* part) { return part->previewSprite.bounds.Size().x; };
    // The widest preset is the hardest to fit. The null test comes first, as there is nothing to
    // compare with until one is found.
    if (entry->weaponPresetSO && (!widest || width(entry) > width(widest))) widest = entry;
  }
  ASSERT_TRUE(widest);
  for (const IVec2 window : {IVec2{1440, 810}, IVec2{1280, 720}, IVec2{960, 600}}) {
    SCOPED_TRACE(window.x);
    Resize(window);
    // The picker is open on the first pass, from the constructor, and closed by Place on the later
    // ones.
    if (!IsShown("PartPicker(Clone)")) Open();
    Click("Search");
    // Searching by name shortens the list, so the entry can be clicked without scrolling to it.
    Type(widest->partName);
    Click(widest->id);
    Click("Place");
    StepSeconds(1);

    // Starts from a real part, so the box grows from the preset itself and not from an empty
    // rectangle.
    Rect seen = Newest().Get<Renderer>()->WorldBounds();
    for (const auto& placed : InstanceRegistry::Instance().placedInstances) {
      seen = seen.Including(placed->Get<Renderer>()->WorldBounds());
    }
    EXPECT_TRUE(ShowsWhole(seen));
    EXPECT_GE(Camera::Main()->orthographicSize, 20) << "placing never zooms in";

    // Clears the canvas and puts the camera back, so the next window size starts from the same
    // view and measures just its own parts.
    Selection().DeselectAll();
    for (const auto& placed : InstanceRegistry::Instance().placedInstances) {
      Selection().Select(placed->Get<SelectableUnit>());
    }
    Parts().DestroySelectedPart();
    Camera::Main()->GetTransform().SetPosition({0, 0, -10});
    Camera::Main()->orthographicSize = 20;
    StepSeconds(0.3f);
  }
}

TEST_F(PartPickerTest, APartPlacedAfterPanningShowsWholeAtTheSameZoom) {
  for (const bool isTouch : {false, true}) {
    SCOPED_TRACE(isTouch ? "touch" : "desktop");
    const auto press = [&](std::string_view name) { isTouch ? Tap(name) : Click(name); };
    if (isTouch) {
      UseTouchLayout();
      // After the change to the touch layout the picker has to be opened again.
      press("Add Part");
      StepSeconds(0.3f);
    }
    // Far from the origin, where the part lands, so the camera has to move for it to be seen.
    Camera::Main()->GetTransform().SetPosition({90, -60, -10});
    const float size = Camera::Main()->orthographicSize;
    press("Barrels");
    press("mid_barrel");
    press("Place");
    StepSeconds(1);
    // One on both passes, so the touch pass must begin without the part placed on the desktop one.
    ASSERT_EQ(PartCount(), 1);
    EXPECT_EQ(Newest().GetTransform().Position(), Vec3(0)) << "it lands as before";
    EXPECT_TRUE(ShowsWhole(Newest().Get<Renderer>()->WorldBounds()));
    EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, size);
  }
}

// Finds a style by the name the user sees. An unknown name throws, so a mistyped one stops the
// test instead of giving a null style.
const WeaponMaterialSO& Style(std::string_view name) {
  for (const auto* style : Catalogue::Instance().styles.weaponMaterialSOList) {
    if (style->materialName == name) return *style;
  }
  throw std::runtime_error("No such style");
}

std::string StyleOf(const SelectableUnit& unit) { return unit.RealMaterial()->id; }

class StylePickerTest : public EditorFixture {
 protected:
  void Open(const UnitList& units) {
    SelectOnly(units);
    Click("Style");
    StepSeconds(0.3f);
  }

  void Choose(std::string_view name) {
    // The entries are named after the material's id, not after the name on show.
    Click(Find("Entries/" + Style(name).material->id));
    StepSeconds(0.3f);
  }

  void Apply() {
    Click("Apply");
    StepSeconds(0.3f);
  }
};

TEST_F(StylePickerTest, PreviewsStandTwoToARowAndApplyStylesEveryPart) {
  UnitList units;
  for (const char* id : {"carbine_stock", "mid_barrel", "pistol_grip"})
    units.emplace_back(Place(id));
  // A tint of its own, to see that applying a style puts the colour back to white.
  units[0]->Get<SpriteRenderer>()->color = Color::Rgb(0xFF0000);
  Open(units);
  // Three parts at two to a row fill one group and leave one part in the second.
  EXPECT_EQ(Find("HorizontalGroup1").Children().size(), 2);
  EXPECT_EQ(Find("HorizontalGroup2").Children().size(), 1);

  Choose("Woodland");
  EXPECT_EQ(Find<Label>("Preview Name").Text(), "Woodland");
  Apply();
  EXPECT_FALSE(IsShown("StylePicker(Clone)"));
  for (const auto& unit : units) {
    EXPECT_EQ(StyleOf(*unit), Style("Woodland").material->id);
    EXPECT_EQ(unit->Get<SpriteRenderer>()->color, Color::white);
  }
}

TEST_F(StylePickerTest, ApplyingTheStyleAPartHasTakesItsTintOff) {
  SelectableUnit& stock = Place("carbine_stock");
  // The first pass gives the part the style. On the second it has that style already, so the red
  // tint must come off although the style itself does not change.
  for (const Color tint : {Color::Rgb(0x00FF00), Color::Rgb(0xFF0000)}) {
    stock.SetTint(tint);
    Open({stock});
    Choose("Woodland");
    Apply();
    EXPECT_EQ(StyleOf(stock), Style("Woodland").material->id);
    EXPECT_EQ(stock.Get<SpriteRenderer>()->color, Color::white);
  }
}

TEST_F(StylePickerTest, TheDefaultEntryLeavesThePartsAsTheyAre) {
  SelectableUnit& stock = Place("carbine_stock");
  stock.Get<SpriteRenderer>()->color = Color::Rgb(0xFF0000);
  const std::string before = StyleOf(stock);
  Open({stock});
  // Choosing a real style first shows that going back to the default entry drops that choice.
  Choose("Desert");
  Click("DefaultMaterial");
  Apply();
  EXPECT_EQ(StyleOf(stock), before);
  EXPECT_EQ(stock.Get<SpriteRenderer>()->color, Color::Rgb(0xFF0000));
}

TEST_F(StylePickerTest, PlainGivesThePartItsOwnLookBackAtEveryDistance) {
  SelectableUnit& stock = Place("carbine_stock");
  // The pixels of the canvas around the part, as drawn.
  const auto look = [&] {
    // Selection marks would be drawn over the part and spoil the comparison, and the wait gives
    // them time to go.
    Selection().DeselectAll();
    StepSeconds(0.5f);
    const Bitmap screen = Screenshot();
    const Rect bounds = stock.GetRenderer()->WorldBounds();
    const Rect area = Rect{ToScreen(bounds.min), ToScreen(bounds.max)}.Grown(2).Intersection(
        {Vec2(0), Vec2(screen.size)});
    std::vector<Color> pixels;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
      for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
        // Screen rows count from the bottom and bitmap rows from the top: in a window 810 high, y
        // = 0 is row 809.
        pixels.push_back(screen.At(x, screen.size.y - 1 - y));
      }
    }
    return pixels;
  };
  // One view from close up and one from far off, since a part may be drawn differently at
  // different sizes.
  for (const float viewSize : {4.f, 150.f}) {
    SCOPED_TRACE(viewSize);
    Camera::Main()->orthographicSize = viewSize;
    const auto own = look();
    for (const char* name : {"Woodland", "Plain"}) {
      Open({stock});
      // Styles of the colour kind are listed behind a button of their own, which must be pressed
      // before the entry can be clicked.
      if (Style(name).materialType == WeaponMaterialSO::MaterialType::Color) {
        Click("StylePicker(Clone)/Color");
      }
      Choose(name);
      Apply();
      // Works both ways: Woodland must change the pixels, and Plain after it must bring back
      // exactly the first ones. The string_view makes this a comparison of text and not of
      // pointers.
      EXPECT_EQ(look() == own, name == std::string_view("Plain")) << name;
    }
  }
}

TEST_F(StylePickerTest, DrawnShapesGetNoPreviewButAreStyledAllTheSame) {
  SelectableUnit& shape = DrawLine(*this, {-5, 8}, {5, 2});
  SelectableUnit& stock = Place("carbine_stock");
  Open({shape, stock});
  // Two units are selected but only the stock has a preview. The style must reach the drawn line
  // even so.
  EXPECT_EQ(Find("HorizontalGroup1").Children().size(), 1);
  Choose("Arctic");
  Apply();
  EXPECT_EQ(StyleOf(stock), Style("Arctic").material->id);
  EXPECT_EQ(StyleOf(shape), Style("Arctic").material->id);
}

TEST_F(StylePickerTest, TapsPlaceAndStyleInTheTouchLayout) {
  UseTouchLayout();
  Tap("Add Part");
  StepSeconds(0.3f);
  Tap("Barrels");
  Tap("mid_barrel");
  Tap("Place");
  StepSeconds(0.3f);
  ASSERT_EQ(PartCount(), 1);

  SelectOnly({Newest()});
  Tap("Style");
  StepSeconds(0.3f);
  Tap("Entries/" + Style("Desert").material->id);
  Tap("Apply");
  StepSeconds(0.3f);
  EXPECT_EQ(StyleOf(Newest()), Style("Desert").material->id);
}

}  // namespace

}  // namespace kastrell
