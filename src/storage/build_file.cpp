/*
 * Turns a BuildRecord into versioned JSON text and back. Reading parses the bytes to a tape, tests
 * the version, fills the record and then runs Check; writing runs the same Check first, so both
 * ways keep to one set of rules. The Fields overloads name the keys, and Writer and Reader each
 * pass them a callback that handles one value by its type. A broken rule throws, so the caller
 * gets no half-read build.
 */
#include "storage/build_file.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "engine/core/errors.h"
#include "engine/store/json.h"
#include "engine/store/json_tape.h"
#include "model/constants.h"

namespace kastrell {
namespace {

// Written into each file, and the highest version that ReadBuild accepts.
constexpr int formatVersion = 1;
/// The scene tree is walked recursively, so a file must not decide how deep the stack gets.
constexpr int maxGroupDepth = 500;
/// How far from 1 the length of a unit quaternion strays in float arithmetic.
constexpr float unitRounding = 1e-6f;

void Require(bool condition, const char* complaint,
             FileError::Kind kind = FileError::Kind::InvalidArgument) {
  if (!condition) throw FileError(kind, complaint);
}

// For JSON of the wrong shape, such as text where a list belongs. Values of the right shape that
// break a rule go through Require and are reported as InvalidArgument.
void RequireForm(bool condition, const char* complaint) {
  Require(condition, complaint, FileError::Kind::Malformed);
}

// Each record's fields are listed once, and serve for both writing and reading.

void Fields(Placement& placement, auto field) {
  field("position", placement.position);
  field("rotation", placement.rotation);
  field("scale", placement.scale);
  field("shear", placement.shear);
}

void Fields(Mesh& mesh, auto field) {
  field("vertices", mesh.vertices);
  field("uv", mesh.uv);
  field("triangles", mesh.triangles);
}

void Fields(BuildRecord::Style& style, auto field) {
  field("style", style.id);
  field("color", style.color);
}

void Fields(PartLook::SpriteLook& sprite, auto field) {
  field("color", sprite.color);
  field("flipX", sprite.flipX);
  field("flipY", sprite.flipY);
}

void Fields(PartLook::LineLook& line, auto field) {
  field("startWidth", line.startWidth);
  field("endWidth", line.endWidth);
  field("startColor", line.startColor);
  field("endColor", line.endColor);
  field("loop", line.loop);
}

void Fields(PartLook::Box& box, auto field) {
  field("offset", box.offset);
  field("size", box.size);
}

void Fields(PartLook::Circle& circle, auto field) {
  field("radius", circle.radius);
  field("offset", circle.offset);
}

void Fields(PartLook::Mechanism& mechanism, auto field) {
  field("isOpen", mechanism.isOpen);
  field("defaultRotation", mechanism.defaultRotation);
}

// The keys are the file format itself: a renamed one would no longer find its value in builds
// already saved. They need not match the member names, as weaponPartSO shows.
void Fields(BuildRecord::Part& part, auto field) {
  field("weaponPartSO", part.entry);
  field("name", part.name);
  field("placement", part.placement);
  field("sortingOrder", part.sortingOrder);
  field("material", part.state.material);
  field("mesh", part.state.mesh);
  field("sprite", part.state.sprite);
  field("line", part.state.line);
  field("box", part.state.box);
  field("circle", part.state.circle);
  field("mechanism", part.state.mechanism);
  // Added after the format's first files; older readers skip it, older files lack it.
  field("strokeWidth", part.state.strokeWidth);
}

void Fields(BuildRecord::LinePoints& line, auto field) {
  field("lineObject", line.lineObject);
  field("linePositions", line.linePositions);
  field("lineName", line.lineName);
  field("lineInstanceID", line.lineInstanceID);
}

// The index counts into the build's groups if isGroup is set, and into its parts otherwise.
void Fields(BuildRecord::Member& member, auto field) {
  field("isGroup", member.isGroup);
  field("index", member.index);
}

void Fields(BuildRecord::GroupedObjectToSave& group, auto field) {
  field("placement", group.placement);
  field("groupedUnits", group.groupedUnits);
}

// The overload is chosen by the value's type. A type that has none of its own is taken for a
// record, and then needs a Fields overload.
struct Writer {
  static Json Write(bool value) { return value; }
  static Json Write(int value) { return value; }
  static Json Write(size_t value) { return value; }
  static Json Write(std::string& value) { return value; }
  static Json Write(Color color) { return Numbers(color.ToVec4()); }
  // The file keeps the order x, y, z, w, and the reader relies on it.
  static Json Write(Quat turn) { return Numbers(Vec4(turn.x, turn.y, turn.z, turn.w)); }
  static Json Write(Vec2 vector) { return Numbers(vector); }
  static Json Write(Vec3 vector) { return Numbers(vector); }

  static Json Write(float value) {
    // JSON has no form for infinity or NaN, and the library would write null in their place,
    // losing the value without a word.
    Require(std::isfinite(value), "A number is not finite");
    return value;
  }

  template <int N>
  static Json Numbers(glm::vec<N, float> vector) {
    Json json = Json::array();
    for (int i = 0; i < N; ++i) json.push_back(Write(vector[i]));
    return json;
  }

  template <class T>
  static Json Write(std::optional<T>& value) {
    // An empty optional becomes null, which the record writer below leaves out of the file.
    return value ? Write(*value) : Json();
  }

  template <class T>
  static Json Write(std::vector<T>& list) {
    // Made an array from the start, so that an empty list is written as [] and not as null, which
    // would drop its key.
    Json json = Json::array();
    for (T& each : list) json.push_back(Write(each));
    return json;
  }

  template <class T>
  static Json Write(T& record) {
    Json json = Json::object();
    Fields(record, [&json](const char* key, auto& value) {
      if (Json written = Write(value); !written.is_null()) json[key] = std::move(written);
    });
    return json;
  }
};

/// Reads from a tape, which spares a large build an allocation for each of its values.
struct Reader {
  using Value = JsonTape::Value;

  static void Read(const Value& json, bool& value) { value = json.Bool(); }
  static void Read(const Value& json, std::string& value) { value = json.Text(); }

  static void Read(const Value& json, float& value) {
    const auto number = json.Number();
    // Tested before the cast: 1e39 is valid JSON but beyond a float, and converting it would have
    // no defined result.
    Require(std::abs(number) <= std::numeric_limits<float>::max(), "A number is out of range");
    value = static_cast<float>(number);
  }

  static void Read(const Value& json, int& value) {
    RequireForm(json.IsInteger(), "Expected a whole number");
    // The bound is the same on both sides, so -2147483647 is read, while -2147483648 is refused
    // although an int could hold it.
    Require(std::abs(json.Number()) <= std::numeric_limits<int>::max(),
            "A whole number is out of range");
    value = static_cast<int>(json.Number());
  }

  static void Read(const Value& json, size_t& index) {
    // Refuses negative numbers and fractions. Whether the index points at anything is left to
    // Check, since the lists may not have been read yet.
    RequireForm(json.IsUnsigned(), "Expected an index");
    index = json.Whole();
  }

  template <int N>
  static void Read(const Value& json, glm::vec<N, float>& vector) {
    // The exact length also keeps i within the vector in the loop below.
    RequireForm(json.IsArray() && json.Size() == N, "A vector has the wrong length");
    vector = glm::vec<N, float>(0);
    int i = 0;
    json.ForEach([&](const Value& each) { Read(each, vector[i++]); });
  }

  static void Read(const Value& json, Color& color) {
    Vec4 channels;
    Read(json, channels);
    color = Color::FromVec4(channels);
  }

  static void Read(const Value& json, Quat& turn) {
    Vec4 parts;
    Read(json, parts);
    const float length = glm::length(parts);
    // A length of 1.05 passes and is scaled back to 1, while 1.2 is refused. A zero quaternion is
    // refused too, so the division never meets a zero length.
    Require(std::abs(length - 1) < 0.1f, "A rotation is not of unit length");
    // Any other length would stretch the part as well as turn it. A turn that was saved whole is
    // left as it is, so that it reads bit for bit.
    if (std::abs(length - 1) > unitRounding) parts /= length;
    // The constructor takes w first, unlike the file.
    turn = Quat(parts.w, parts.x, parts.y, parts.z);
  }

  template <class T>
  static void Read(const Value& json, std::optional<T>& value) {
    // A missing key arrives as null as well and leaves the value empty, which is how files without
    // a newer optional field still load.
    if (json.IsNull()) return;
    value = T{};
    Read(json, *value);
  }

  template <class T>
  static void Read(const Value& json, std::vector<T>& list) {
    RequireForm(json.IsArray(), "Expected a list");
    list.reserve(list.size() + json.Size());
    json.ForEach([&list](const Value& each) { Read(each, list.emplace_back()); });
  }

  template <class T>
  static void Read(const Value& json, T& record) {
    RequireForm(json.IsObject(), "Expected a record");
    // Values are looked up by key, so their order in the file does not matter and unknown keys are
    // ignored. A missing key is passed on as null: an optional accepts that, but a list or an
    // index throws.
    Fields(record, [&json](const char* key, auto& value) { Read(json.Member(key), value); });
  }
};

void CheckIndex(std::optional<size_t> index, size_t count, std::string_view what) {
  // An empty index means that nothing is referred to, and passes. With a count of 3, the indices 0
  // to 2 are valid.
  if (index && *index >= count) {
    throw BuildReferenceError(fmt::format("There is no {} {}", what, *index));
  }
}

void CheckMesh(const Mesh& mesh) {
  // Texture coordinates are either absent altogether or given once for each vertex.
  Require(mesh.uv.empty() || mesh.uv.size() == mesh.vertices.size(), "A mesh has stray uv");
  Require(mesh.triangles.size() % 3 == 0, "A mesh has half a triangle");
  for (const int corner : mesh.triangles) {
    Require(corner >= 0 && corner < std::ssize(mesh.vertices), "A mesh index is out of range");
  }
}

// Walks the groups in file order, inner ones before those that hold them, as the capture writes
// them. Since a member can be taken only once, no part or group ends up with two parents.
void CheckGroups(const BuildRecord& build) {
  std::vector<bool> isPartTaken(build.parts.size());
  std::vector<bool> isGroupTaken(build.groups.size());
  // Gains an entry as each group is finished, so its size is also the number of groups that a
  // later one may refer to.
  std::vector<int> depths;
  for (const auto& group : build.groups) {
    Require(!group.groupedUnits.empty(), "A group is empty");
    int depth = 1;
    for (const auto [isGroup, index] : group.groupedUnits) {
      // Only earlier groups can be members, which rules out circles.
      CheckIndex(index, isGroup ? depths.size() : build.parts.size(), "group member");
      std::vector<bool>& isTaken = isGroup ? isGroupTaken : isPartTaken;
      if (isTaken[index]) throw BuildReferenceError("A group member is used twice");
      isTaken[index] = true;
      // A group of parts alone has depth 1, and one that holds it has depth 2. The earlier depth
      // is already known, so no recursion is needed here.
      if (isGroup) depth = std::max(depth, depths[index] + 1);
    }
    Require(depth <= maxGroupDepth, "Groups are nested too deeply");
    depths.push_back(depth);
  }
}

void CheckWidths(const PartLook& look) {
  // An absent stroke width or line passes, as there is nothing to measure.
  const bool isSettable = (!look.strokeWidth || IsSettableWidth(*look.strokeWidth)) &&
                          (!look.line || (IsSettableWidth(look.line->startWidth) &&
                                          IsSettableWidth(look.line->endWidth)));
  Require(isSettable, "A width is beyond what the drawing toolbar can set");
}

void Check(const BuildRecord& build) {
  std::ranges::for_each(build.meshes, CheckMesh);
  std::vector<bool> isMeshTaken(build.meshes.size());
  for (const auto& part : build.parts) {
    const auto& state = part.state;
    CheckWidths(state);
    CheckIndex(state.material, build.materials.size(), "material");
    // Must come before the lookup in isMeshTaken, which does not test its index. Materials have no
    // such list, because parts may share one.
    CheckIndex(state.mesh, build.meshes.size(), "mesh");
    if (!state.mesh) continue;
    if (isMeshTaken[*state.mesh]) throw BuildReferenceError("A mesh is used twice");
    isMeshTaken[*state.mesh] = true;
  }
  CheckGroups(build);
}

/// The lists that every file has, in the order they are written.
void Lists(BuildRecord& build, auto list) {
  list(Constants::MaterialsBuildTag, build.materials);
  list(Constants::MeshBuildTag, build.meshes);
  list(LineVectorsBuildTag, build.lines);
  list(Constants::WeaponBuildTag, build.parts);
}

BuildRecord ReadBuild(const JsonTape::Value& file) {
  RequireForm(file.IsObject(), "Expected a record");
  int version = 0;
  // The version is read before anything else, so a file from a newer format is refused by that
  // name and not by some field that has changed. A file without a version fails here.
  Reader::Read(file.Member("version"), version);
  Require(version <= formatVersion, "This build was saved by a newer version of Kastrell");
  Require(version > 0, "The format version is unknown");

  BuildRecord build;
  // Groups are written only if there are some, so their absence is normal and is not noted in
  // missingKeys.
  if (const auto groups = file.Member(Constants::GroupedObjectTag); !groups.IsNull()) {
    Reader::Read(groups, build.groups);
  }
  Lists(build, [&](const std::string& key, auto& list) {
    const auto found = file.Member(key);
    // A missing list does not fail the read: its key is noted for the caller, and the list stays
    // empty.
    found.IsNull() ? build.missingKeys.push_back(key) : Reader::Read(found, list);
  });
  return build;
}

}  // namespace

BuildRecord ParseBuild(std::string_view bytes) {
  // The tape is a temporary that is gone after this statement, so the record must own all it has
  // read.
  BuildRecord build = ReadBuild(JsonTape::Parse(bytes).Root());
  Check(build);
  return build;
}

// Takes its own copy because Fields works on references that are not const, which lets one listing
// serve both ways.
std::string EncodeBuild(BuildRecord build) {
  // A build that breaks a rule throws here, before any text is made, and not when the file is next
  // opened.
  Check(build);
  Json file = {{"version", formatVersion}};
  if (!build.groups.empty()) file[Constants::GroupedObjectTag] = Writer::Write(build.groups);
  Lists(build, [&file](const std::string& key, auto& list) { file[key] = Writer::Write(list); });
  return file.dump() + '\n';
}

}  // namespace kastrell
