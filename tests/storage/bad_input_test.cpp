/*
 * Feeds damaged save files to the load dialog and checks that each is refused whole. A sound build
 * is saved once, and every row of a table derives one broken file from its JSON and names the text
 * that must be logged. After each refusal the canvas, the registry and the file itself must be as
 * they were. The sound file is loaded last, to show that the refusals left nothing behind that
 * blocks a good one.
 */
#include <nlohmann/json.hpp>

#include <utility>

#include "model/instance_registry.h"
#include "storage/storage_fixture.h"

namespace kastrell {
namespace {

using Json = nlohmann::ordered_json;

// The three texts mark different kinds of damage. This one is for input that does not parse or has
// a missing or mistyped field, `invalid` is for well-formed values outside their limits, and
// `corrupted` is for references that lead nowhere or clash.
constexpr std::string_view malformed =
    "The data has been modified or corrupted so is no longer valid";
constexpr std::string_view invalid = "The data has been modified/corrupted and is no longer valid";
constexpr std::string_view corrupted = "Save file is corrupted!";

struct BadFile {
  std::string what;
  /// Of a sound file with a catalogue part, a free-hand stroke and a line.
  std::function<std::string(const Json&)> damage;
  std::string_view logged;
};

// Takes the file by value, so the sound record stays intact for the next row.
std::string Changed(Json file, const Json::json_pointer& at, Json value) {
  file[at] = std::move(value);
  return file.dump();
}

/// Changes `at` in the first part that has `field`.
std::string ChangedPart(Json file, const std::string& field, const Json::json_pointer& at,
                        Json value) {
  // If no part has the field, the file comes back unchanged. It would then load, and the test
  // would fail on the missing log line.
  for (Json& part : file["weapon"]) {
    if (part.contains(field)) {
      part[at] = std::move(value);
      break;
    }
  }
  return file.dump();
}

/// A group of the given members, each a part's index or, negated and less one, a group's.
Json Group(const Json& file, const std::vector<int>& members) {
  Json units = Json::array();
  // A member of 2 means part 2, while -1 means group 0 and -3 means group 2. The offset is needed
  // because zero has no negative of its own.
  for (const int member : members) {
    units.push_back(member >= 0 ? Json{{"isGroup", false}, {"index", member}}
                                : Json{{"isGroup", true}, {"index", -member - 1}});
  }
  // Borrows the first part's placement, so the group is sound in everything but its members.
  return {{"placement", file["weapon"][0]["placement"]}, {"groupedUnits", units}};
}

std::string WithGroups(Json file, const std::vector<std::vector<int>>& groups) {
  file["groupedObjects"] = Json::array();
  for (const auto& members : groups) file["groupedObjects"].push_back(Group(file, members));
  return file.dump();
}

std::string NestedGroups(const Json& file, int depth) {
  // A depth of 3 gives {0}, {-1}, {-2}: group 0 holds part 0, group 1 holds group 0 and group 2
  // holds group 1. Each group thus has a single member and only the depth is unusual.
  std::vector<std::vector<int>> groups = {{0}};
  for (int i = 1; i < depth; ++i) groups.push_back({-i});
  return WithGroups(file, groups);
}

const std::vector<BadFile>& BadFiles() {
  using P = Json::json_pointer;
  // The binary row passes its length because the bytes include a zero, where a plain C string
  // would end. The pointers into `/weapon/0`, `/materials/0` and `/mesh/0` rely on the build that
  // the test saves as "Sound".
  static const std::vector<BadFile> files = {
      {"truncated", [](const Json& file) { return file.dump().substr(0, 60); }, malformed},
      {"empty", [](const Json&) { return std::string(); }, malformed},
      {"binary", [](const Json&) { return std::string("\x89PNG\r\n\x1a\n\0\xff\xfe", 11); },
       malformed},
      {"a list of the wrong type",
       [](const Json& file) { return Changed(file, P("/weapon"), "x"); }, malformed},
      {"a number of the wrong type",
       [](const Json& file) { return Changed(file, P("/weapon/0/sortingOrder"), "front"); },
       malformed},
      {"a flag of the wrong type",
       [](const Json& file) { return Changed(file, P("/weapon/0/sprite/flipX"), "yes"); },
       malformed},
      {"a name of the wrong type",
       [](const Json& file) { return Changed(file, P("/weapon/0/name"), 5); }, malformed},
      {"a negative index",
       [](const Json& file) { return Changed(file, P("/weapon/0/material"), -1); }, malformed},
      {"no record", [](const Json&) { return std::string("[]"); }, malformed},
      {"no version",
       [](Json file) {
         file.erase("version");
         return file.dump();
       },
       malformed},
      {"deeply nested", [](const Json&) { return std::string(100000, '['); }, malformed},
      {"groups nested too deeply", [](const Json& file) { return NestedGroups(file, 600); },
       invalid},
      {"an unknown part",
       [](const Json& file) { return Changed(file, P("/weapon/0/weaponPartSO"), "no_such_part"); },
       corrupted},
      {"an unknown style",
       [](const Json& file) { return Changed(file, P("/materials/0/style"), "no_such_style"); },
       corrupted},
      {"a dangling material",
       [](const Json& file) { return Changed(file, P("/weapon/0/material"), 7); }, corrupted},
      {"a group in itself", [](const Json& file) { return WithGroups(file, {{-1}}); }, corrupted},
      {"a part in two groups",
       [](const Json& file) {
         // Each group is sound alone; the fault lies in both claiming part 0.
         return WithGroups(file, {{0}, {0}});
       },
       corrupted},
      {"a mesh index out of range",
       [](const Json& file) { return Changed(file, P("/mesh/0/triangles/0"), 9999); }, invalid},
      {"a number that is not finite",
       [](const Json& file) {
         // The JSON library writes a non-finite number as null, so infinity cannot be set through
         // it. A finite marker is written instead and its six digits are replaced in the text by
         // 1e999, which is beyond the range of a double.
         std::string text = Changed(file, P("/weapon/0/placement/position/0"), 123456);
         text.replace(text.find("123456"), 6, "1e999");
         return text;
       },
       malformed},
      {"a turn far from unit length",
       [](const Json& file) {
         // The squared length is 0.36 + 1 = 1.36, so the rotation is about 1.17 long instead of 1.
         return Changed(file, P("/weapon/0/placement/rotation"), {0, 0, 0.6, 1});
       },
       invalid},
      {"a stroke wider than the toolbar can set",
       [](const Json& file) { return ChangedPart(file, "strokeWidth", P("/strokeWidth"), 1e38); },
       invalid},
      {"a line wider than the toolbar can set",
       [](const Json& file) { return ChangedPart(file, "line", P("/line/endWidth"), -1e20); },
       invalid},
      {"a newer format version", [](const Json& file) { return Changed(file, P("/version"), 2); },
       "This build was saved by a newer version of Kastrell"},
  };
  return files;
}

class BadInputTest : public StorageFixture {
 protected:
  /// Loads the build named "Bad" through the save dialog.
  void LoadBad() {
    OpenSaveDialog("Bad");
    Click("Save Dialog(Clone)/Buttons/Load");
    StepSeconds(0.3f);
  }
};

TEST_F(BadInputTest, ADamagedFileIsRefusedWholeWithItsFixedText) {
  // The catalogue part goes first because the table addresses it as part 0. The stroke supplies
  // the mesh and `strokeWidth`, and the line supplies the `line` record.
  Place("curved_mag");
  Draw(ShapeKind::FreeDraw, {2, -6}, {6, -8});
  Draw(ShapeKind::Line, {-6, -6}, {-2, -8});
  SaveAs("Sound");
  const Json sound = Json::parse(ReadDataFile(BuildPath("Sound")));
  AllowErrors();

  bool isFirst = true;
  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.what);
    const std::string bytes = bad.damage(sound);
    WriteDataFile(BuildPath("Bad"), bytes);
    // The log grows over the whole loop and rows share texts, so each row counts from where the
    // last one ended. Exactly one new line is allowed.
    const size_t before = LogLines(bad.logged).size();
    LoadBad();
    EXPECT_EQ(LogLines(bad.logged).size(), before + 1);
    // The three parts of the sound build are still on the canvas. A higher count would mean that a
    // refused file was loaded in part.
    EXPECT_EQ(PartCount(), 3);
    EXPECT_EQ(InstanceRegistry::Instance().placedInstances.size(), 3);
    EXPECT_EQ(ReadDataFile(BuildPath("Bad")), bytes);
    // The window shows each text once, so only the first refusal is sure to open it.
    if (std::exchange(isFirst, false)) {
      EXPECT_TRUE(IsShown("ErrorWindow"));
    }
  }

  // Loading adds to what is there, so three parts become six.
  WriteDataFile(BuildPath("Bad"), sound.dump());
  LoadBad();
  EXPECT_EQ(PartCount(), 6) << "a sound file still loads afterwards";
}

}  // namespace

}  // namespace kastrell
