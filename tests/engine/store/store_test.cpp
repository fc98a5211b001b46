/*
 * Exercises the file layer of the data folder: writes that replace a file whole or not at all, the
 * sweep of leftovers at start, key-value files, JSON parsing and preferences. StoreTest cases put
 * raw content on disk through the fixture and call Restart where a new run must find it, so what
 * is checked afterwards has passed through the disk. Failures are told apart by the kind a
 * FileError carries. The folder and JSON tape cases need no running app.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/errors.h"
#include "engine/store/data_files.h"
#include "engine/store/folders.h"
#include "engine/store/json_tape.h"
#include "engine/store/key_value_file.h"
#include "engine/store/preferences.h"
#include "engine/store/safe_writer.h"
#include "support/app_fixture.h"

namespace kastrell {
namespace {

using StoreTest = AppFixture;
using Kind = FileError::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

// Throws calls its argument itself, so code under test is handed over as a lambda and not as a
// result. No exception, or one of another type, fails the match as well.
auto FailsWith(Kind kind) {
  return testing::Throws<FileError>(testing::Field(&FileError::kind, kind));
}

TEST_F(StoreTest, AFailureAtAnyStepLeavesTheOldFileAndNothingElse) {
  using enum SafeWriter::Step;
  DataFiles::WriteBytes("builds/a", "old");
  for (const auto failing : {Create, Write, Flush, Close, Rename}) {
    // The hook answers with an error number to make the step fail, or 0 to let it go on. The
    // listing inside it runs in the middle of a write, when a half-written file must not show up
    // beside "a".
    SafeWriter::Instance().injectFault = [failing](SafeWriter::Step now, const std::string&) {
      EXPECT_THAT(DataFiles::List("builds"), ElementsAre("a"));
      return now == failing ? ENOSPC : 0;
    };
    EXPECT_THAT([] { DataFiles::WriteBytes("builds/a", "new"); }, FailsWith(Kind::InputOutput));
    EXPECT_EQ(ReadDataFile("builds/a"), "old");
    // The root holds the folder "builds" at this point and still lists as empty, so a listing
    // leaves folders out.
    EXPECT_THAT(DataFiles::List(""), IsEmpty());
  }
}

TEST_F(StoreTest, AStartRemovesWhatKilledWritesLeftOnceItIsAMinuteOld) {
  struct Case {
    std::string path;
    std::chrono::minutes age;
    bool stays;
  };
  // Name and age both decide. A leftover is ".saving-" with eight hex digits and nothing after
  // them, so the ".vrx" ending and "notes" keep two old files in place.
  const std::vector<Case> cases = {
      {".saving-0badf00d", std::chrono::minutes(10), false},
      {"weaponBuilds/.saving-1234abcd", std::chrono::minutes(10), false},
      {".saving-deadbeef", std::chrono::minutes(0), true},  // another run may be writing it
      {".saving-0badf00d.vrx", std::chrono::minutes(10), true},
      {"weaponBuilds/.saving-notes", std::chrono::minutes(10), true},
      {"weaponBuilds/old.vrx", std::chrono::minutes(10), true},
  };
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const Case& leftover : cases) {
    WriteDataFile(leftover.path, "half written");
    // Set after the content is written, because writing would bring the time back to the present.
    std::filesystem::last_write_time(DataPath(leftover.path), now - leftover.age);
  }
  Restart();
  for (const Case& leftover : cases) {
    EXPECT_EQ(DataFiles::Exists(leftover.path), leftover.stays) << leftover.path;
  }
}

TEST_F(StoreTest, ABuildsFolderElsewhereIsSweptButNothingBeyondIt) {
  namespace fs = std::filesystem;
  // This folder is outside the data folder and can survive a broken-off run. Creating the links
  // fails if they already exist, so it is cleared first.
  const fs::path disk = testing::TempDir() + "other_disk";
  fs::remove_all(disk);
  fs::create_directories(disk / "builds/inner");
  fs::create_directories(disk / "beyond");
  fs::create_directory_symlink(disk / "builds", DataPath("weaponBuilds"));
  fs::create_directory_symlink(disk / "beyond", disk / "builds/further");
  struct Case {
    fs::path path;
    std::chrono::minutes age;
    bool stays;
  };
  // Only the first is both old enough and directly in the linked builds folder. The others are too
  // young, in a subfolder, behind a second link, or in the folder above, none of which the sweep
  // may touch.
  const std::vector<Case> cases = {
      {disk / "builds/.saving-1234abcd", std::chrono::minutes(10), false},
      {disk / "builds/.saving-0000beef", std::chrono::minutes(0), true},
      {disk / "builds/inner/.saving-1234abcd", std::chrono::minutes(10), true},
      {disk / "beyond/.saving-1234abcd", std::chrono::minutes(10), true},
      {disk / ".saving-1234abcd", std::chrono::minutes(10), true},
  };
  const auto now = fs::file_time_type::clock::now();
  for (const Case& leftover : cases) {
    // The temporary stream closes at the end of this statement, so no late flush can renew the
    // time set next.
    std::ofstream(leftover.path) << "half written";
    fs::last_write_time(leftover.path, now - leftover.age);
  }
  std::ofstream(disk / "builds/kept.vrx") << "{}";
  Restart();
  for (const Case& leftover : cases) {
    EXPECT_EQ(fs::exists(leftover.path), leftover.stays) << leftover.path;
  }
  EXPECT_THAT(DataFiles::List("weaponBuilds"), ElementsAre("kept.vrx"))
      << "the young one is hidden";
  fs::remove_all(disk);
}

TEST(FoldersTest, PicturesFollowTheEnvironmentThenTheUsersSettings) {
  const std::string config = testing::TempDir() + "folders_config";
  std::filesystem::create_directories(config);
  // The file holds the text $HOME unexpanded. Locate has to fill it in from the environment, which
  // gives /home/someone/Bilder below.
  std::ofstream(config + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  const char* const given = std::getenv("HOME");
  // Copied before HOME is set, since setenv may invalidate the pointer that getenv returned.
  const std::string home = given ? given : "";
  setenv("HOME", "/home/someone", 1);
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(Folders::Locate().pictures, "/home/someone/Bilder");
  setenv("XDG_PICTURES_DIR", "/srv/pictures", 1);
  EXPECT_EQ(Folders::Locate().pictures, "/srv/pictures");
  unsetenv("XDG_PICTURES_DIR");
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", home.c_str(), 1);
}

TEST_F(StoreTest, PathsCannotLeaveTheDataFolder) {
  // "b/../../a" enters one folder and climbs two, so it ends outside. The full path of a file
  // within the folder is refused too. The length 3 keeps the null byte in the last string, which
  // would otherwise shrink to the valid name "a".
  for (const std::string& path :
       {std::string("../a"), std::string("b/../../a"), DataPath("a"), std::string("a\0b", 3)}) {
    EXPECT_THAT([&] { DataFiles::WriteBytes(path, ""); }, FailsWith(Kind::InvalidArgument));
    EXPECT_THAT([&] { DataFiles::Delete(path); }, FailsWith(Kind::InvalidArgument));
    // Asking whether a bad path exists is answered with false, where writing and deleting throw.
    EXPECT_FALSE(DataFiles::Exists(path));
  }
}

TEST_F(StoreTest, ValuesComeBackAndSavingKeepsTheOtherKeys) {
  using OptionalList = std::optional<KeyValueFile::StringList>;
  const std::vector<Color> colors{{0.1f, 0.2f, 0.3f, 0.4f}};
  // Open accepts that the file is not there yet, whereas Load reports a missing one as an error.
  KeyValueFile first = KeyValueFile::Open("file");
  first.Set("colors", colors);
  first.Set("none", OptionalList());
  first.Save();
  KeyValueFile second = KeyValueFile::Open("file");
  // Brackets inside a string are plain text and must not count as nesting when the file is read
  // back.
  second.Set("brackets", std::string(1000, '['));
  // JSON has no form for NaN. It is refused on Set, before the key is stored, so the Save that
  // follows still works.
  EXPECT_THAT([&] { second.Set("nan", NAN); }, FailsWith(Kind::InvalidArgument));
  second.Save();

  const KeyValueFile file = KeyValueFile::Load("file");
  EXPECT_EQ(file.Get<std::vector<Color>>("colors"), colors);
  EXPECT_EQ(file.Get<OptionalList>("none"), std::nullopt);
  EXPECT_EQ(file.Get<std::string>("brackets").size(), 1000);
  EXPECT_FALSE(file.Has("nan"));
}

TEST_F(StoreTest, DamageIsAnErrorOfItsOwnKind) {
  // The number 1e999 is too large for a double, while 1e39 fits a double but not a float, whose
  // limit is about 3.4e38, so it can only fail once a float is asked for. The last document is
  // balanced but 100000 levels deep, and must end in an error and not in an exhausted stack.
  for (const std::string& content : std::vector<std::string>{
           "", "[]", R"({"a": 1)", R"({"a": 1e999})", R"({"a": 1e39})", R"({"a": "1"})",
           R"({"formatVersion": 2, "a": 1})",
           R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}"}) {
    WriteDataFile("file", content);
    // Load and Get share one lambda because some of the contents fail in parsing and others only
    // when the value is read.
    EXPECT_THAT([] { return KeyValueFile::Load("file").Get<float>("a"); },
                FailsWith(Kind::Malformed))
        << content.substr(0, 40);
  }
  EXPECT_THAT([] { return KeyValueFile::Load("missing"); }, FailsWith(Kind::InputOutput));
}

TEST(JsonTapeTest, ReadsWhatADocumentHoldsAndRefusesWhatItDoesNot) {
  const JsonTape tape = JsonTape::Parse(
      R"({"a": [1, -2, 2.5, [3, [4]], {"b": true}], "t": "first", "n": null, "t": "last"})");
  const JsonTape::Value root = tape.Root();
  ASSERT_TRUE(root.IsObject());
  // Both "t" members count towards the size, though looking the name up gives the last one.
  EXPECT_EQ(root.Size(), 4);
  EXPECT_EQ(root.Member("t").Text(), "last");
  EXPECT_TRUE(root.Member("n").IsNull());
  EXPECT_TRUE(root.Member("absent").IsNull());

  // Each element is visited once, past whatever the one before it holds.
  std::vector<std::string> seen;
  root.Member("a").ForEach([&](const JsonTape::Value& each) {
    // The order of the questions matters: whole numbers from zero up are taken first, so an
    // integer that reaches the second test is negative. A list's size counts direct elements, so
    // [3, [4]] has 2.
    const std::string kind = each.IsUnsigned()  ? "whole " + std::to_string(each.Whole())
                             : each.IsInteger() ? "negative"
                             : each.IsArray()   ? "list of " + std::to_string(each.Size())
                             : each.IsObject()  ? std::string(each.Member("b").Bool() ? "b" : "")
                                                : "number " + std::to_string(each.Number());
    seen.push_back(kind);
  });
  EXPECT_THAT(seen, ElementsAre("whole 1", "negative", "number 2.500000", "list of 2", "b"));
  const JsonTape escaped = JsonTape::Parse(R"(["q\"\u00e9"])");
  escaped.Root().ForEach(
      [](const JsonTape::Value& text) { EXPECT_EQ(text.Text(), "q\"\xc3\xa9"); });
  EXPECT_THAT([&] { (void)root.Member("a").Text(); }, FailsWith(Kind::Malformed));
  EXPECT_THAT([&] { (void)root.Member("t").Number(); }, FailsWith(Kind::Malformed));

  for (const std::string_view bad : {"", "[1,", "{\"a\" 1}", "[1e999]", "[\"\\x\"]", "{} {}"}) {
    EXPECT_THAT([&] { (void)JsonTape::Parse(bad); }, FailsWith(Kind::Malformed)) << bad;
  }
  EXPECT_THAT([] { (void)JsonTape::Parse(std::string(300, '[')); }, FailsWith(Kind::Malformed));
}

TEST_F(StoreTest, PreferencesRecoverFromDamageAndOutlastTheRun) {
  // Written before the restart, so that the new run meets the damage while it starts. It must fall
  // back to defaults and still be able to store values.
  WriteDataFile("preferences.json", "{broken");
  Restart();
  EXPECT_EQ(Preferences::GetInt("count", 7), 7);
  // Nothing here asks for a save, so the value must have reached the disk by the time Restart is
  // over.
  Preferences::SetInt("count", 3);
  Restart();
  EXPECT_EQ(Preferences::GetInt("count"), 3);
  Preferences::DeleteKey("count");
  Restart();
  EXPECT_FALSE(Preferences::HasKey("count"));
}

}  // namespace
}  // namespace kastrell
