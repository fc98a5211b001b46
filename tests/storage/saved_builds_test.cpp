/*
 * Puts builds into the data folder, some saved through the editor and some written straight to
 * disk, and checks how the load screen lists, previews, opens and deletes them. Files are prepared
 * before OpenScreen, and a test that changes them behind the screen's back opens it again to see
 * them. Rows are looked up by file name and their buttons pressed through Choose. Opening a build
 * leads back to the editor, whose Save button is the sign that the scene has arrived; the number
 * of parts then tells which build was read.
 */
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>

#include "engine/core/png.h"
#include "engine/core/scene_manager.h"
#include "engine/store/data_files.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "model/instance_registry.h"
#include "model/settings_manager.h"
#include "model/theme_manager.h"
#include "model/weapon_part.h"
#include "panels/storage/load_build_manager.h"
#include "storage/storage_fixture.h"

namespace kastrell {
namespace {

using testing::ElementsAre;

class SavedBuildsTest : public StorageFixture {
 protected:
  /// Saves a build of `parts` magazines.
  void SaveMagazines(std::string_view name, int parts) {
    // Placing and saving need the editor's scene, and the test may have left another one open.
    LoadScene(Constants::WeaponBuildSceneName);
    // The parts stand 3 units apart, at x = 0, 3, 6, so they do not pile up on one spot.
    for (int i = 0; i < parts; ++i) Place("curved_mag", {3.f * static_cast<float>(i), 0});
    SaveAs(name);
  }

  void OpenScreen() {
    LoadScene(Constants::LoadBuildSceneName);
    StepSeconds(0.3f);
  }

  static std::vector<Object*> Rows() {
    std::vector<Object*> rows;
    // A search leaves rows out of the list, so only active children count as rows. They come in
    // the order of the panel, which the tests on sorting rely on.
    for (Object* row : Find<LoadBuildManager>("Body").contentPanel->Children()) {
      if (row->IsActive()) rows.push_back(row);
    }
    return rows;
  }

  static std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    for (const Object* row : Rows())
      names.push_back(row->Get<LoadBuildListItem>()->File().fileName);
    return names;
  }

  static Object& Row(std::string_view name) {
    for (Object* row : Rows()) {
      if (row->Get<LoadBuildListItem>()->File().fileName == name) return *row;
    }
    // Throwing ends the test with the missing name in the message, where a null result would have
    // to be checked by each caller.
    throw std::runtime_error("No row for " + std::string(name));
  }

  // Searches within the row, since the buttons have the same names in every row, then gives a
  // dialog time to appear.
  void Choose(Object& row, std::string_view button) {
    Click(*row.FindDescendant(button));
    StepSeconds(0.3f);
  }

  // Its alpha tells whether a picture is offered: 1 for a chosen build, 0 once that build has been
  // deleted.
  static const Image& Preview() { return Find<Image>("Preview Image"); }

  /// What the element shows on the screen.
  Bitmap PixelsOf(const Object& element) {
    const Bitmap screen = Screenshot();
    const Rect rect = ScreenRect(element);
    const IVec2 size = glm::floor(rect.Size());
    const int left = static_cast<int>(rect.min.x);
    // The rectangle is measured from the bottom and the bitmap from the top. On a screen 810 high,
    // an upper edge at 700 gives row 110.
    const int top = screen.size.y - static_cast<int>(rect.max.y);
    Bitmap pixels = Bitmap::Filled(size, Color::black);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) pixels.Set(x, y, screen.At(left + x, top + y));
    }
    return pixels;
  }
};

TEST_F(SavedBuildsTest, ListsTheFolderSearchesItAndOpensABuild) {
  SaveMagazines("abc", 1);
  SaveMagazines("Xab", 2);
  SaveMagazines("zzz", 3);
  // A foreign file in the builds folder is listed all the same, but its Load button is off.
  WriteDataFile("weaponBuilds/notes.txt", "not a build");
  // Lies beside the builds folder and not in it, so it must not turn up as a row.
  WriteDataFile(".saving-0badf00d", "what a kill in mid-save left");
  OpenScreen();

  // Capitals sort before small letters, and the first row is the one previewed on opening.
  EXPECT_THAT(RowNames(), ElementsAre("Xab", "abc", "notes.txt", "zzz"));
  EXPECT_EQ(TextOf("Preview Name"), "Xab");
  EXPECT_EQ(Preview().color.a, 1);
  EXPECT_FALSE(Row("notes.txt").FindDescendant("Load")->Get<Button>()->IsInteractable());

  Click("Search");
  // Matches "Xab" and "abc": the search ignores case and looks anywhere in the name.
  Type("AB");
  EXPECT_THAT(RowNames(), ElementsAre("Xab", "abc"));
  Find<InputField>("Search").SetText("");
  Step();
  EXPECT_EQ(RowNames().size(), 4);

  // A click on the row itself only changes the preview; opening takes its Load button.
  Click(Row("zzz"));
  EXPECT_EQ(TextOf("Preview Name"), "zzz");
  Choose(Row("abc"), "Load");
  ASSERT_TRUE(StepUntil([] { return IsShown("Save"); }));
  EXPECT_EQ(PartCount(), 1);
  EXPECT_EQ(GameManager::Instance().SaveFileToLoad, "abc");
  LoadScene(Constants::MainMenuSceneName);
  // Going to the main menu forgets the build, which was still remembered while the editor was
  // open.
  EXPECT_FALSE(GameManager::Instance().SaveFileToLoad);
}

TEST_F(SavedBuildsTest, ATurnOfNearlyUnitLengthInAFileTurnsWithoutStretching) {
  using Json = nlohmann::ordered_json;
  // A turn of 30 degrees is needed here, as a part that is not turned could hide a stretch.
  Place("curved_mag").GetTransform().SetEulerAngles({0, 0, 30});
  PlaceWeapon({8, 0});
  Place("folding_grip", {-8, 0});
  SaveAs("Turned");
  const std::string whole = ReadDataFile(BuildPath("Turned"));

  // The lengths of a part's axes on the canvas, which a turn alone does not change.
  const auto axes = [] {
    std::map<std::string, Vec2> lengths;
    for (const auto& object : InstanceRegistry::Instance().placedInstances) {
      const Mat4& matrix = object->transform.WorldMatrix();
      // The first two columns of the world matrix are the part's x and y axes with scale included.
      // The map is keyed by part id, so the parts placed here must all be of different kinds.
      lengths[object->Get<WeaponPart>()->weaponPartSO->id] = {glm::length(Vec3(matrix[0])),
                                                              glm::length(Vec3(matrix[1]))};
    }
    return lengths;
  };
  const auto expectAxes = [](const auto& lengths, const auto& expected) {
    // Goes through the expected parts, so one that was lost in loading makes at() throw instead of
    // passing unnoticed.
    for (const auto& [id, length] : expected) {
      EXPECT_NEAR(lengths.at(id).x, length.x, 1e-5f) << id;
      EXPECT_NEAR(lengths.at(id).y, length.y, 1e-5f) << id;
    }
  };
  const auto asSaved = axes();
  // Restarts after writing, so that what is measured comes from the file and not from parts still
  // in memory. The ASSERT leaves only this lambda; the test itself goes on.
  const auto open = [this](const std::string& bytes) {
    WriteDataFile(BuildPath("Turned"), bytes);
    Restart();
    OpenScreen();
    Choose(Row("Turned"), "Load");
    ASSERT_TRUE(StepUntil([] { return IsShown("Save"); }));
  };

  open(whole);
  Selection().DeselectAll();
  Step();
  SaveAs("Turned");
  EXPECT_EQ(ReadDataFile(BuildPath("Turned")), whole) << "a whole build reads bit for bit";

  Json file = Json::parse(whole);
  for (Json& part : file["weapon"]) {
    // Scales all four numbers, which keeps the direction but makes the length 1.04: z and w of the
    // 30 degree turn go from 0.259 and 0.966 to 0.269 and 1.005. A matrix built from that without
    // normalizing it would stretch the axes.
    for (Json& number : part["placement"]["rotation"]) number = number.get<float>() * 1.04f;
    // A cover open and a grip folded, each remembering a turn a little short of unit length.
    if (part.contains("mechanism") && part["weaponPartSO"] != "rifle_bolt") {
      // The length is the root of 0.15² + 0.93², about 0.94. The bolt keeps the mechanism it was
      // saved with.
      part["mechanism"] = {{"isOpen", true}, {"defaultRotation", {0, 0, 0.15f, 0.93f}}};
    }
  }
  open(file.dump());
  expectAxes(axes(), asSaved);
  // Walks a copy of the list, so the loop holds even if working a part changes the original.
  // Working the parts brings the remembered turns into play, which loading alone may not do.
  for (const auto& object : std::vector(InstanceRegistry::Instance().placedInstances)) {
    if (!object->Get<WeaponPart>()->weaponPartSO->id.ends_with("bolt"))
      Parts().WorkMovingPart(*object);
  }
  expectAxes(axes(), asSaved);
}

TEST_F(SavedBuildsTest, ShowsTheStoredPaletteFromTheFirstFrameOfARun) {
  SaveMagazines("Dark", 1);
  SettingsManager& settings = SettingsManager::Instance();
  settings.SetIsLightMode(false);
  settings.SetIsDarkMode(true);
  // Only what is stored outlives the restart below.
  settings.SaveSettings();
  Restart();
  // No time is stepped after this, so a palette applied late would be caught.
  LoadScene(Constants::LoadBuildSceneName);
  const Rect header = ScreenRect(Find("Header"));
  EXPECT_EQ(Pixel({header.Center().x, header.min.y + 4}), ThemeManager::Dark.header);
}

TEST_F(SavedBuildsTest, ShowsEachDateInUtc) {
  SaveMagazines("Dated", 1);
  const auto date = std::chrono::sys_days(std::chrono::year(2025) / 3 / 5) +
                    std::chrono::hours(14) + std::chrono::minutes(7) + std::chrono::seconds(9);
  // File times run on a clock of their own, whose epoch is up to the library, hence the
  // conversion.
  std::filesystem::last_write_time(DataPath(BuildPath("Dated")),
                                   std::chrono::file_clock::from_sys(date));
  const char* zone = std::getenv("TZ");
  // Tokyo is nine hours ahead of UTC, so a date shown in local time would read 23:07:09. The C
  // library takes up the new zone at tzset.
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  OpenScreen();
  zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
  tzset();
  EXPECT_EQ(TextOf("Build Row(Clone)/Date"), "2025-03-05 14:07:09 UTC");
}

TEST_F(SavedBuildsTest, DeletesOnlyTheChosenBuildAndOnlyOnceItIsGone) {
  SaveMagazines("my build", 1);
  // Begins like its neighbour and has a dot in the middle, so a deletion that went by part of the
  // name would hit the wrong file or none.
  SaveMagazines("my.vrx build", 2);
  SaveMagazines("third", 3);
  OpenScreen();

  Choose(Row("my.vrx build"), "Delete");
  EXPECT_EQ(TextOf("AlertModal(Clone)/Message Text"),
            "Are you sure you want to permanently delete my.vrx build. This is non-reversible.");
  Click("AlertModal(Clone)/Cancel");
  StepSeconds(0.3f);
  EXPECT_EQ(RowNames().size(), 3);

  Choose(Row("my.vrx build"), "Delete");
  Click("AlertModal(Clone)/OK");
  StepSeconds(0.3f);
  EXPECT_THAT(RowNames(), ElementsAre("my build", "third"));
  EXPECT_FALSE(DataFiles::Exists(BuildPath("my.vrx build")));
  EXPECT_TRUE(DataFiles::Exists(BuildPath("my build")));
  // Deleting a build removes the build file and leaves its picture.
  EXPECT_TRUE(DataFiles::Exists("my.vrx build.png"));
  // The preview is emptied and does not move on to another row.
  EXPECT_EQ(Preview().color.a, 0);
  EXPECT_EQ(TextOf("Preview Name"), "");

  // A folder where the file was cannot be deleted as one.
  std::filesystem::remove(DataPath(BuildPath("third")));
  // The folder needs content, because an empty one can be removed just like a file.
  std::filesystem::create_directories(DataPath(BuildPath("third")) + "/inside");
  ExpectError("The file is open elsewhere or there is not enough storage space");
  Choose(Row("third"), "Delete");
  Click("AlertModal(Clone)/OK");
  StepSeconds(0.3f);
  // The row stays, since its entry could not be deleted.
  EXPECT_THAT(RowNames(), ElementsAre("my build", "third"));

  Choose(Row("my build"), "Load");
  ASSERT_TRUE(StepUntil([] { return IsShown("Save"); }));
  EXPECT_EQ(PartCount(), 1);
}

TEST_F(SavedBuildsTest, WithoutBuildsOffersANewOne) {
  OpenScreen();
  EXPECT_FALSE(IsShown("Saved Builds"));
  EXPECT_EQ(TextOf("AlertModal(Clone)/Title Text"), "No Saves Found");
  Click("AlertModal(Clone)/Cancel");
  StepSeconds(0.3f);
  EXPECT_EQ(SceneManager::Instance().ActiveSceneName(), Constants::LoadBuildSceneName);

  // Cancel has closed the question, so the screen is opened again to get it back.
  OpenScreen();
  Click("AlertModal(Clone)/OK");
  ASSERT_TRUE(StepUntil([] { return IsShown("Save"); }));
  EXPECT_EQ(PartCount(), 0);
}

TEST_F(SavedBuildsTest, ADamagedPictureLeavesItsRowWithoutOne) {
  SaveMagazines("Sound", 1);
  SaveMagazines("Damaged", 1);
  // A few bytes that claim sixteen million pixels would hold up every click on the row.
  constexpr int side = 4097;
  // 4097 × 4097 pixels of four bytes are 67,141,636 bytes in memory. Being all zeros, they
  // compress to a tiny part of that.
  const Bitmap huge{IVec2(side), std::vector<std::uint8_t>(size_t{side} * side * 4)};
  ExpectError("[LoadBuildManager] Error getting preview sprite: ");
  // The first picture cannot be decoded at all; the second is well formed and must be refused for
  // its size.
  for (const std::string& picture : {std::string("\x89PNG garbage"), EncodePng(huge, false)}) {
    WriteDataFile("Damaged.png", picture);
    OpenScreen();
    // "Damaged" sorts before "Sound", so its picture is already tried on opening, before any
    // click.
    EXPECT_FALSE(Preview().sprite.texture);
    Click(Row("Damaged"));
    EXPECT_FALSE(Preview().sprite.texture);
    Click(Row("Sound"));
    EXPECT_EQ(TextOf("Preview Name"), "Sound");
    EXPECT_EQ(RowNames().size(), 2);
  }
}

TEST_F(SavedBuildsTest, AFileWhoseDateCannotBeReadCostsOnlyThatDate) {
  SaveMagazines("Ahead", 1);
  SaveMagazines("Behind", 2);
  // 2300-01-01, past what the clock's type holds.
  const timespec times[2] = {{0, UTIME_OMIT}, {10413792000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, DataPath(BuildPath("Ahead")).c_str(), times, 0), 0);
  OpenScreen();
  EXPECT_THAT(RowNames(), ElementsAre("Ahead", "Behind"));
  EXPECT_EQ(Row("Ahead").FindDescendant("Date")->Get<Label>()->Text(), "");
  EXPECT_THAT(Row("Behind").FindDescendant("Date")->Get<Label>()->Text(), testing::EndsWith("UTC"));

  // A build without a readable date still opens.
  Choose(Row("Ahead"), "Load");
  ASSERT_TRUE(StepUntil([] { return IsShown("Save"); }));
  EXPECT_EQ(PartCount(), 1);
}

TEST_F(SavedBuildsTest, NamesInChineseOrJapaneseShowTheirCharacters) {
  // A font that lacks them draws each of a pair as the same box.
  const std::pair<std::string, std::string> pairs[] = {{"漢字", "銃身"}, {"ひらがな", "カタカナ"}};
  SaveMagazines("Sound", 1);
  for (const auto& pair : pairs) {
    for (const std::string& name : {pair.first, pair.second}) {
      // Written as copies of a sound build, so the rows differ in nothing but their names.
      WriteDataFile(BuildPath(name), ReadDataFile(BuildPath("Sound")));
    }
  }
  OpenScreen();
  // The names of a pair have equally many characters, so a row of boxes would look the same for
  // both.
  for (const auto& [one, other] : pairs) {
    EXPECT_FALSE(PixelsOf(*Row(one).FindDescendant("Name")) ==
                 PixelsOf(*Row(other).FindDescendant("Name")))
        << one;
  }

  LoadScene(Constants::WeaponBuildSceneName);
  Click("Save");
  StepSeconds(0.3f);
  const Object& field = Find("Save Dialog(Clone)/Build Name");
  for (const auto& [one, other] : pairs) {
    Type(one);
    const Bitmap typed = PixelsOf(field);
    // Selects the whole text, so that the next name replaces it and is not added to it.
    PressKey(Key::A, {.control = true});
    Type(other);
    EXPECT_FALSE(PixelsOf(field) == typed) << one;
    PressKey(Key::A, {.control = true});
  }
}

TEST_F(SavedBuildsTest, AFileNamedElsewhereSaysWhatIsWrongAndCanBeDeleted) {
  SaveMagazines("Sound", 1);
  const std::string build = ReadDataFile(BuildPath("Sound"));
  struct Case {
    std::string name;
    std::string problem;
  };
  // Names that the file system accepts but a build may not have. The byte E9 opens a three-byte
  // sequence in UTF-8, and nothing follows it here.
  const std::vector<Case> cases = {
      {"back\\slash", "Build name cannot contain / or \\."},
      {"tab\there", "Build name cannot contain control characters."},
      {"caf\xE9", "Build name is not valid UTF-8 text."},
  };
  for (const auto& [name, problem] : cases) {
    SCOPED_TRACE(problem);
    WriteDataFile(BuildPath(name), build);
    OpenScreen();
    Choose(Row(name), "Load");
    EXPECT_EQ(NoticeTitle(), "Cannot Open Build");
    EXPECT_THAT(NoticeMessage(), testing::HasSubstr(problem));
    Click("NotificationModal(Clone)/OK");
    StepSeconds(0.3f);
    EXPECT_EQ(SceneManager::Instance().ActiveSceneName(), Constants::LoadBuildSceneName);

    // The name that bars opening must not bar deleting, or the user could never get rid of the
    // row.
    Choose(Row(name), "Delete");
    Click("AlertModal(Clone)/OK");
    StepSeconds(0.3f);
    EXPECT_THAT(RowNames(), ElementsAre("Sound"));
    EXPECT_FALSE(std::filesystem::exists(DataPath(BuildPath(name))));
  }
}

}  // namespace

}  // namespace kastrell
