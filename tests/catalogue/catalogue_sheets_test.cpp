// Sheets of the whole catalogue, to look at. Each test also writes its sheets as PNG files when
// KASTRELL_SHEETS names a folder; docs/presets.png and docs/styles.png are made so.

#include <functional>
#include <optional>

#include "catalogue/catalogue_sheet.h"
#include "model/part_functions.h"
#include "model/theme_manager.h"
#include "model/weapon_part.h"

namespace kastrell {
namespace {

const Color darkCanvas = ThemeManager::Dark.camera;
const Color darkInk = Color::Rgb(0x1C232A);
const Color lightInk = Color::Rgb(0xEBEFF3);

/// Where `a` must move for one of its attach points to meet a partner on `b`.
std::optional<Vec3> Joint(const Object& a, const Object& b) {
  const auto& partA = *a.Get<WeaponPart>();
  const auto& partB = *b.Get<WeaponPart>();
  for (const auto& p : partA.partTypeAttachPointList) {
    for (const auto& q : partB.partTypeAttachPointList) {
      if (PartFunctions::IsCompatible(p, q, partA, partB)) return q.Position() - p.Position();
    }
  }
  return std::nullopt;
}

struct Assembly {
  std::vector<PartData> parts;
  std::vector<bool> loose;  ///< Whether each part found no partner.

  std::vector<PartData> Joined() const {
    std::vector<PartData> kept;
    for (size_t i = 0; i < parts.size(); ++i) {
      if (!loose[i]) kept.push_back(parts[i]);
    }
    return kept;
  }
};

/// Joins the parts by their attach points as a player snaps them, starting from `root`, and keeps
/// them in the order given.
Assembly Assemble(const std::vector<const WeaponPartSO*>& parts, size_t root) {
  std::vector<Object*> objects;
  objects.reserve(parts.size());
  for (const WeaponPartSO* part : parts) objects.push_back(&part->partTemplate.Instantiate());
  std::vector<size_t> joined{root};
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < objects.size(); ++i) {
      if (std::ranges::find(joined, i) != joined.end()) continue;
      for (const size_t j : joined) {
        if (const auto shift = Joint(*objects[i], *objects[j])) {
          objects[i]->transform.Translate(*shift);
          joined.push_back(i);
          grew = true;
          break;
        }
      }
    }
  }
  Assembly assembly;
  for (size_t i = 0; i < objects.size(); ++i) {
    assembly.parts.push_back({parts[i], objects[i]->transform.Position()});
    assembly.loose.push_back(std::ranges::find(joined, i) == joined.end());
    objects[i]->DestroyNow();
  }
  return assembly;
}

bool IsCore(const WeaponPartSO& part) {
  using enum WeaponPartSO::PartType;
  return part.partType == Receiver || part.partType == Body || part.partType == UReceiver ||
         part.partType == LReceiver;
}

struct Swap {
  std::vector<const WeaponPartSO*> parts;
  std::vector<bool> isGiven;  ///< Whether the part came from the donor.
};

/// `base` with each part but its core replaced by one of the same kind from `donor`, where it
/// has one.
Swap Swapped(const WeaponPresetSO& base, const WeaponPresetSO& donor) {
  std::vector<const WeaponPartSO*> given;
  given.reserve(donor.parts.size());
  for (const PartData& data : donor.parts) given.push_back(data.part);
  Swap swap;
  for (const PartData& data : base.parts) {
    const WeaponPartSO* part = data.part;
    const auto same = [&](bool exactly) {
      return std::ranges::find_if(given, [&](const WeaponPartSO* other) {
        return other && !IsCore(*part) && other != part && other->partType == part->partType &&
               (!exactly || other->subPartType == part->subPartType);
      });
    };
    auto found = same(true);
    if (found == given.end()) found = same(false);
    swap.isGiven.push_back(found != given.end());
    swap.parts.push_back(found != given.end() ? std::exchange(*found, nullptr) : part);
  }
  return swap;
}

/// Whether the two are built on the same kind of receiver or body, so that their parts can trade.
bool ShareACore(const WeaponPresetSO& a, const WeaponPresetSO& b) {
  return std::ranges::any_of(a.parts, [&](const PartData& x) {
    return IsCore(*x.part) && std::ranges::any_of(b.parts, [&](const PartData& y) {
             return IsCore(*y.part) && y.part->partType == x.part->partType;
           });
  });
}

size_t RootOf(const std::vector<const WeaponPartSO*>& parts) {
  return std::ranges::find_if(parts, [](const auto* part) { return IsCore(*part); }) -
         parts.begin();
}

class CatalogueSheetsTest : public AppFixture {
 protected:
  static const std::vector<const WeaponPartSO*>& Entries() {
    return Catalogue::Instance().parts.weaponPartSOList;
  }

  static std::vector<const WeaponPartSO*> Presets() {
    std::vector<const WeaponPartSO*> presets;
    std::ranges::copy_if(Entries(), std::back_inserter(presets),
                         [](const auto* entry) { return entry->weaponPresetSO; });
    return presets;
  }

  /// Renders the sheet on white, and when it is to be kept also on the dark canvas, and checks
  /// that every item shows.
  void Render(const std::function<CatalogueSheet()>& make, const std::string& name) {
    for (const bool dark : {false, true}) {
      if (dark && !CatalogueSheet::IsKept()) break;
      Restart();
      CatalogueSheet sheet = make();
      Resize(sheet.Size());
      const Color ground = dark ? darkCanvas : Color::white;
      sheet.Stage(ground, dark ? lightInk : darkInk);
      Step(2);
      const Bitmap picture = Screenshot();
      for (const auto& item : sheet.items) {
        EXPECT_TRUE(ShowsSomething(picture, item.cell, ground)) << item.caption;
      }
      CatalogueSheet::Keep(*this, name + (dark ? "_dark.png" : ".png"));
    }
  }

  /// Whether anything but the ground lies above the caption.
  static bool ShowsSomething(const Bitmap& picture, const Rect& cell, Color ground) {
    const auto plain = [&](int x, int y) {
      const Color seen = picture.At(x, picture.size.y - 1 - y);
      return glm::distance(seen.ToVec4(), ground.ToVec4()) < 0.02f;
    };
    for (int y = int(cell.min.y + CatalogueSheet::captionHeight); y < int(cell.max.y); y += 2) {
      for (int x = int(cell.min.x); x < int(cell.max.x); x += 2) {
        if (!plain(x, y)) return true;
      }
    }
    return false;
  }

  static std::vector<PartData> PartsOf(const WeaponPartSO& preset) {
    return preset.weaponPresetSO->parts;
  }
};

TEST_F(CatalogueSheetsTest, Presets) {
  Render(
      [] {
        CatalogueSheet sheet(16, 2200);
        sheet.minimumCellWidth = 730;
        for (const WeaponPartSO* preset : Presets())
          sheet.Add({preset->partName, PartsOf(*preset)});
        return sheet;
      },
      "presets");
}

TEST_F(CatalogueSheetsTest, EachClassPartByPart) {
  for (size_t type = 0; type < NamesOf(WeaponPartSO::WeaponType{}).size(); ++type) {
    const std::string name(NamesOf(WeaponPartSO::WeaponType{})[type]);
    Render(
        [&] {
          CatalogueSheet sheet(24, 2400);
          for (const WeaponPartSO* entry : Entries()) {
            if (entry->weaponPresetSO || size_t(entry->weaponType) != type) continue;
            sheet.Add({entry->partName, {{entry, Vec3(0)}}});
          }
          return sheet;
        },
        "class_" + name);
  }
}

TEST_F(CatalogueSheetsTest, PartsSwappedBetweenPresetsStillJoin) {
  Render(
      [] {
        CatalogueSheet sheet(16, 2200);
        sheet.minimumCellWidth = 720;
        for (const WeaponPartSO* base : Presets()) {
          for (const WeaponPartSO* donor : Presets()) {
            const WeaponPresetSO& from = *donor->weaponPresetSO;
            const WeaponPresetSO& into = *base->weaponPresetSO;
            if (donor == base || donor->weaponType != base->weaponType || !ShareACore(into, from))
              continue;
            const Swap swap = Swapped(into, from);
            if (std::ranges::find(swap.isGiven, true) == swap.isGiven.end()) continue;
            const Assembly assembly = Assemble(swap.parts, RootOf(swap.parts));
            // What sat on a part that was taken away may be left over; what was given must fit.
            for (size_t i = 0; i < swap.parts.size(); ++i) {
              EXPECT_FALSE(swap.isGiven[i] && assembly.loose[i])
                  << swap.parts[i]->id << " from " << donor->id << " on " << base->id;
            }
            sheet.Add({base->partName + " with " + donor->partName + " parts", assembly.Joined()});
          }
        }
        return sheet;
      },
      "swapped");
}

TEST_F(CatalogueSheetsTest, Styles) {
  Render(
      [] {
        CatalogueSheet sheet(12, 2200);
        sheet.minimumCellWidth = 400;
        const auto& styles = Catalogue::Instance().styles;
        const auto subject = PartsOf(*Catalogue::Instance().FindPart("night_courier"));
        for (const std::string_view tab : NamesOf(WeaponMaterialSO::MaterialType{})) {
          sheet.Heading(std::string(tab));
          for (const WeaponMaterialSO* style : styles.weaponMaterialSOList) {
            if (NameOf(style->materialType) == tab)
              sheet.Add({style->materialName, subject, style});
          }
        }
        return sheet;
      },
      "styles");
}

}  // namespace
}  // namespace kastrell
