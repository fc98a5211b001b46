/*
 * Turns the JSON files of the catalogue folder into parts, presets and styles, and lists them in
 * the catalogue in display order. The view boxes come first, as a part needs its drawing's box,
 * and the parts of every file come before any preset, as a preset finds its parts by id. Each
 * entry is read inside its own guard, and a bad field throws before the entry is stored, so one
 * faulty entry leaves the others as they are. The pivots found while reading parts are kept until
 * the presets have been placed by them.
 */
#include "model/catalogue/catalogue_reader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "engine/core/guarded.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "model/catalogue/part_template.h"

namespace kastrell {
namespace {

// A drawing 64 units wide is 2 world units wide.
constexpr float drawingUnitsPerWorldUnit = 32;

/// Drawings count y downwards.
Vec2 ToWorld(float x, float y) { return Vec2(x, -y) / drawingUnitsPerWorldUnit; }

Json ReadAsset(const std::string& path) { return ParseJson(ReadFile(Folders::Asset(path))); }

// The extension is swapped for .png, so "a.svg" in "parts/" is read from parts/a.png. A name with
// no dot just gets the extension added.
std::shared_ptr<Texture> Baked(const std::string& folder, const std::string& drawing) {
  return Texture::FromFile(Folders::Asset(folder + drawing.substr(0, drawing.rfind('.')) + ".png"));
}

}  // namespace

/// A JSON object whose faults are reported by field.
class CatalogueReader::Fields {
 public:
  // Holds a reference only, so the JSON must outlive this object and the entries that Each makes
  // from it.
  explicit Fields(const Json& json) : json(json) {}

  // Names the field alone; the file and the entry's number are the place that ReadEach gives to
  // the guard.
  [[noreturn]] static void Reject(std::string_view field, std::string_view why) {
    throw std::runtime_error(fmt::format("field \"{}\": {}", field, why));
  }

  bool Has(const char* field) const { return json.contains(field); }

  template <class T>
  T Get(const char* field) const {
    if (!Has(field)) Reject(field, "missing");
    // A value of the wrong type makes the JSON library throw an error that does not name the
    // field, so it is thrown again with the name.
    try {
      return json.at(field).get<T>();
    } catch (const Json::exception& error) {
      Reject(field, error.what());
    }
  }

  template <class T>
  T GetOr(const char* field, T fallback) const {
    return Has(field) ? Get<T>(field) : fallback;
  }

  // A name's place in NamesOf is taken as the enum's value: "SMG" is at index 1 of the weapon
  // types, which is WeaponType::SMG. The names must therefore keep the order of the enum.
  template <class Enum>
  Enum Kind(const char* field) const {
    const auto name = Get<std::string>(field);
    const auto names = NamesOf(Enum{});
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Reject(field, "there is no kind " + name);
    return static_cast<Enum>(found - names.begin());
  }

  // A point [64, 32] becomes (2, -1).
  Vec2 Point(const char* field) const {
    const auto [x, y] = Get<std::array<float, 2>>(field);
    return ToWorld(x, y);
  }

  // A list that is absent counts as empty, so a file may leave out the kinds of entry it does not
  // have.
  std::vector<Fields> Each(const char* field) const {
    if (!Has(field)) return {};
    const Json& list = json.at(field);
    if (!list.is_array()) Reject(field, "not a list");
    return {list.begin(), list.end()};
  }

 private:
  const Json& json;
};

void CatalogueReader::Read() {
  marker = std::make_shared<const Template>(AttachPointMarkerTemplate());
  const Json boxes = ReadAsset("parts/view_boxes.json");
  for (const auto& [drawing, box] : boxes.items()) {
    const auto [x, y, width, height] = box.get<std::array<float, 4>>();
    // A box gives its top left corner and its size, so its lowest world y comes from y + height.
    // For 0, 0, 64, 32 the corners are (0, -1) and (2, 0).
    viewBoxes[drawing] = {ToWorld(x, y + height), ToWorld(x + width, y)};
  }

  // The parsed files are kept, as they are gone through twice. One that cannot be read is left out
  // of both passes.
  std::vector<std::pair<std::string, Json>> files;
  for (const auto& file : ReadAsset("catalogue/index.json").get<std::vector<std::string>>()) {
    Guarded({.place = file, .other = ": "},
            [&] { files.emplace_back(file, ReadAsset("catalogue/" + file)); });
  }
  // Presets may use the parts of any file.
  for (const auto& [file, json] : files) ReadEach(file, json, "parts", &CatalogueReader::ReadPart);
  auto& listed = catalogue.parts.weaponPartSOList;
  // Counted between the two passes, so it marks where the presets begin. With parts a, b, c and
  // presets P, Q the rotation below gives P, Q, a, b, c, and both groups keep their own order.
  const auto partCount = std::ssize(listed);
  for (const auto& [file, json] : files) {
    ReadEach(file, json, "presets", &CatalogueReader::ReadPreset);
    ReadEach(file, json, "styles", &CatalogueReader::ReadStyle);
  }
  // Whole weapons are the best place to start from, so they are shown first.
  std::rotate(listed.begin(), listed.begin() + partCount, listed.end());
}

void CatalogueReader::ReadEach(const std::string& file, const Json& content, const char* list,
                               void (CatalogueReader::*read)(const Fields&)) {
  int number = 0;
  for (const Fields& entry : Fields(content).Each(list)) {
    // The number counts from 1 and goes up for faulty entries too, so it matches the place in the
    // file.
    const std::string place = fmt::format("{}, entry {} of \"{}\"", file, ++number, list);
    Guarded({.place = place, .other = ", "}, [&] { (this->*read)(entry); });
  }
}

void CatalogueReader::ReadPart(const Fields& fields) {
  WeaponPartSO entry = NewEntry(fields);
  entry.partType = fields.Kind<WeaponPartSO::PartType>("partType");
  entry.subPartType = fields.Kind<WeaponPartSO::SubPartType>("subPartType");

  const auto drawing = fields.Get<std::string>("drawing");
  if (!viewBoxes.contains(drawing)) Fields::Reject("drawing", "there is no " + drawing);
  const Rect& box = viewBoxes[drawing];
  // The pivot becomes the part's own origin. A box from (0, -1) to (2, 0) without a pivot gets (1,
  // -0.5), and its sprite then spans (-1, -0.5) to (1, 0.5).
  const Vec2 pivot = fields.Has("pivot") ? fields.Point("pivot") : box.Center();
  entry.sprite = {
      Baked("parts/", drawing), {box.min - pivot, box.max - pivot}, Baked("distant/", drawing)};
  entry.previewSprite = {Baked("thumbnails/", drawing), entry.sprite.bounds};

  PartRecipe recipe;
  if (fields.Has("behaviour")) recipe.behaviour = fields.Kind<PartRecipe::Behaviour>("behaviour");
  for (const Fields& point : fields.Each("attachPoints")) {
    recipe.attachPoints.push_back(
        {point.Kind<WeaponPartSO::PartType>("accepts"), point.Point("at") - pivot});
  }

  // Stored only once the fields above have been accepted, as ReadPreset takes a pivot as proof
  // that the part exists. Presets get none, so a preset cannot hold another preset.
  pivots[entry.id] = pivot;
  // Listed before its template is made, because the template keeps the address of the entry.
  WeaponPartSO& listed = List(std::move(entry));
  listed.partTemplate = PartTemplate(listed, std::move(recipe), marker);
}

void CatalogueReader::ReadPreset(const Fields& fields) {
  WeaponPartSO entry = NewEntry(fields);
  WeaponPresetSO preset;
  std::optional<Rect> bounds;
  for (const Fields& data : fields.Each("parts")) {
    const auto id = data.Get<std::string>("part");
    if (!pivots.contains(id)) Fields::Reject("part", "there is no " + id);
    const WeaponPartSO* part = catalogue.FindPart(id);
    // The offset is counted from where the part was drawn, so parts drawn in one shared space fit
    // together at offset zero.
    const Vec2 position = pivots[id] + data.Point("offset");
    preset.parts.push_back({part, Vec3(position, 0)});
    const Rect placed{part->sprite.bounds.min + position, part->sprite.bounds.max + position};
    // The first part starts the bounds, so that the origin is not counted in by mistake.
    bounds = bounds.value_or(placed).Including(placed);
  }
  if (!bounds) Fields::Reject("parts", "empty");

  // The middle of the whole weapon moves to the origin, which is known only after the last part
  // has been placed.
  for (PartData& data : preset.parts) data.transformLocalPosition -= Vec3(bounds->Center(), 0);
  entry.previewSprite.bounds = Rect::Around(Vec2(0), bounds->Size());
  // A deque does not move its elements when it grows at the end, so this pointer stays valid as
  // further presets are read.
  entry.weaponPresetSO = &catalogue.presets.emplace_back(std::move(preset));
  List(std::move(entry));
}

void CatalogueReader::ReadStyle(const Fields& fields) {
  auto material = std::make_shared<Material>();
  material->id = fields.Get<std::string>("id");
  // Checked before anything is stored, as the assignment into the map at the end would otherwise
  // replace the earlier style.
  if (catalogue.FindStyle(material->id)) Fields::Reject("id", material->id + " is taken");
  material->shader = fields.GetOr<std::string>("shader", "");

  const auto palette = fields.GetOr<std::vector<std::string>>("palette", {});
  // The material has a fixed number of colours, so the length is checked before the loop writes to
  // them. A shorter palette leaves the remaining colours at their defaults.
  if (palette.size() > material->palette.size()) Fields::Reject("palette", "too long");
  for (size_t i = 0; i < palette.size(); ++i) {
    const auto color = Color::FromHex(palette[i]);
    if (!color) Fields::Reject("palette", palette[i] + " is not a colour");
    material->palette[i] = *color;
  }
  const auto parameters = fields.GetOr<std::vector<float>>("parameters", {});
  if (std::ssize(parameters) > Vec4::length()) Fields::Reject("parameters", "too long");
  for (int i = 0; i < std::ssize(parameters); ++i) material->parameters[i] = parameters[i];

  WeaponMaterialSO style{fields.Kind<WeaponMaterialSO::MaterialType>("materialType"), material,
                         material, fields.Get<std::string>("name")};
  // Elements of a map stay where they are as others are added, so the list can hold their
  // addresses.
  catalogue.styles.weaponMaterialSOList.push_back(
      &(catalogue.stylesById[material->id] = std::move(style)));
}

WeaponPartSO CatalogueReader::NewEntry(const Fields& fields) const {
  WeaponPartSO entry{.id = fields.Get<std::string>("id"),
                     .partName = fields.Get<std::string>("name"),
                     .weaponType = fields.Kind<WeaponPartSO::WeaponType>("weaponType")};
  // Parts and presets share one set of ids, and the first to take an id keeps it.
  if (catalogue.FindPart(entry.id)) Fields::Reject("id", entry.id + " is taken");
  return entry;
}

WeaponPartSO& CatalogueReader::List(WeaponPartSO entry) {
  // The id is copied as the key before the entry is moved from.
  WeaponPartSO& listed = catalogue.partsById[entry.id];
  listed = std::move(entry);
  catalogue.parts.weaponPartSOList.push_back(&listed);
  return listed;
}

}  // namespace kastrell
