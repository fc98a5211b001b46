/*
 * Drives the save dialog by its buttons and texts, with a scripted ad network and a local test
 * server standing in for the services, and checks what reaches the data folder. A test places a
 * part, opens the dialog under a name, presses Save and then steps the app, since captions,
 * notices and closing all depend on elapsed time. The ad key, the ads' readiness and the writer's
 * fault are shared state that a test sets before it presses Save. The fixture's helpers count
 * files, uploads and ads, so that a failed save can be compared with the state before it.
 */
#include <cmath>
#include <filesystem>

#include "engine/core/text.h"
#include "engine/store/data_files.h"
#include "engine/ui/button.h"
#include "model/deployment.h"
#include "storage/save_build_manager.h"
#include "storage/storage_fixture.h"
#include "support/scripted_services.h"
#include "support/test_server.h"

namespace kastrell {
namespace {

class SaveDialogTest : public StorageFixture {
 protected:
  ScriptedAdNetwork& ads = Script<ScriptedAdNetwork>();
  TestServer server;

  SaveDialogTest() { ads.isReady = true; }

  /// Every file of the data folder, with its path inside it.
  std::vector<std::string> AllFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataPath())) {
      // Folders are left out, so an empty folder makes no difference between two lists.
      if (entry.is_regular_file()) {
        files.push_back(std::filesystem::relative(entry.path(), DataPath()).string());
      }
    }
    // A directory iterator gives no fixed order; sorted lists can be compared as a whole.
    std::ranges::sort(files);
    return files;
  }

  // Adds up both addresses, so one comparison notices a request to either.
  size_t Uploads() const {
    return server.Requests("/vrxCloud.php").size() + server.Requests("/SaveImage.php").size();
  }

  // Counts exact matches in the log of calls, so the text has to be just what the app passes on.
  long Shows() const { return std::ranges::count(ads.calls, "show SaveGameInterstital"); }

  /// The ratio of the lightest to the darkest colour within an element, as text is judged by.
  double ContrastWithin(std::string_view element) {
    const Bitmap screen = Screenshot();
    const Rect area = ScreenRect(Find(element));
    // Undoes the sRGB curve, because the luminance weights below hold for linear light only. A
    // channel of 0.5 becomes about 0.214.
    const auto linear = [](float channel) {
      return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    // Each starts at the opposite extreme, so the first pixel replaces both. An area too small to
    // hold a pixel yields 0.05 / 1.05, which fails every minimum asked for below.
    double darkest = 1;
    double lightest = 0;
    // Two pixels are left off each side to keep the element's edge out of the measurement.
    for (int y = static_cast<int>(area.min.y) + 2; y < static_cast<int>(area.max.y) - 2; ++y) {
      for (int x = static_cast<int>(area.min.x) + 2; x < static_cast<int>(area.max.x) - 2; ++x) {
        // The rectangle counts y from the bottom and the bitmap from the top, so y = 0 reads the
        // last row.
        const Color c = screen.At(x, screen.size.y - 1 - y);
        const double luminance = 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
        darkest = std::min(darkest, luminance);
        lightest = std::max(lightest, luminance);
      }
    }
    // The contrast formula of WCAG: equal colours give 1, black on white gives 1.05 / 0.05 = 21.
    return (lightest + 0.05) / (darkest + 0.05);
  }

  // Expects a notice over a save dialog that is still open, as a refused or failed save leaves
  // them, and closes the upper one first.
  void CloseDialogs() {
    DismissErrors();
    Click("NotificationModal(Clone)/OK");
    StepSeconds(0.3f);
    Click("Save Dialog(Clone)/Close");
    StepSeconds(0.3f);
  }
};

TEST_F(SaveDialogTest, SavesWithAnAdvertisementThenSaysSoAndCloses) {
  Deployment::Instance().adAppKey = "85460dcd5";
  Place("curved_mag");
  OpenSaveDialog("First Build");
  PressSave();
  EXPECT_EQ(SaveCaption(), "Saving...");
  EXPECT_FALSE(Find<Button>("Save Dialog(Clone)/Buttons/Save").IsInteractable());
  // The file is there while the caption still says "Saving...", so the wait that follows is not
  // for the write.
  EXPECT_TRUE(DataFiles::Exists(BuildPath("First Build")));
  EXPECT_EQ(Shows(), 1);
  StepSeconds(1.05f);
  EXPECT_EQ(SaveCaption(), "Build Saved!");
  StepSeconds(1.3f);
  EXPECT_FALSE(IsShown("Save Dialog(Clone)"));
  EXPECT_THAT(AllFiles(), testing::Contains("First Build.png"));
}

TEST_F(SaveDialogTest, AdvertisementsAreAskedForAndAwaitedOnlyWhereAnAdNetworkIsSet) {
  // The caption must change between 0.1 s before and 0.05 s after the given time: from 0.9 to 1.05
  // s without a key, from 2.4 to 2.55 s with one.
  const struct {
    std::string appKey;
    float secondsToSaved;
    long loads;
  } cases[] = {{"", 1, 0}, {"85460dcd5", 2.5f, 1}};
  // An ad that never gets ready is loaded and waited for, but not shown, hence one load and no
  // show.
  ads.isReady = false;
  Place("curved_mag");
  for (const auto& [appKey, secondsToSaved, loads] : cases) {
    SCOPED_TRACE(appKey);
    Deployment::Instance().adAppKey = appKey;
    ads.calls.clear();
    // Gives "Build 0" and "Build 1"; one name for both would bring up the overwrite question in
    // the second round.
    OpenSaveDialog("Build " + std::to_string(loads));
    PressSave();
    StepSeconds(secondsToSaved - 0.1f);
    EXPECT_EQ(SaveCaption(), "Saving...");
    StepSeconds(0.15f);
    EXPECT_EQ(SaveCaption(), "Build Saved!");
    // As readable as the dialog's other text, though it cannot be pressed again.
    EXPECT_FALSE(Find<Button>("Save Dialog(Clone)/Buttons/Save").IsInteractable());
    EXPECT_GE(ContrastWithin("Save Dialog(Clone)/Buttons/Save"),
              ContrastWithin("Save Dialog(Clone)/Buttons/Load") * 0.9);
    // 7 to 1 is the enhanced contrast level of WCAG.
    EXPECT_GE(ContrastWithin("Save Dialog(Clone)/Buttons/Save"), 7);
    EXPECT_EQ(std::ranges::count(ads.calls, "load"), loads);
    EXPECT_EQ(Shows(), 0);
    StepSeconds(1.1f);
    EXPECT_FALSE(IsShown("Save Dialog(Clone)"));
  }
}

TEST_F(SaveDialogTest, ASaveThatFailsAtAnyFileStepKeepsTheOldBuildAndSaysSo) {
  Deployment::Instance().serverUrl = server.Url();
  Deployment::Instance().uploadBuilds = true;
  Place("curved_mag");
  AllowErrors("Error saving file");
  // A plain file under the folder's name makes creating the folder fail. It has to go before the
  // real save further down.
  WriteDataFile("weaponBuilds", "where the folder should be");
  OpenSaveDialog("Kept");
  PressSave();
  EXPECT_EQ(NoticeTitle(), "Save Failed") << "the folder could not be made";
  CloseDialogs();
  std::filesystem::remove(DataPath("weaponBuilds"));

  SaveAs("Kept");
  // The second round takes in requests that only start once the first are answered; an upload
  // arriving later would spoil the count taken below.
  FinishRequests();
  Step(2);
  FinishRequests();
  const std::string kept = ReadDataFile(BuildPath("Kept"));
  const auto files = AllFiles();
  const size_t uploads = Uploads();
  const long shows = Shows();
  // Changes the build, so that a write that got through would differ from the kept bytes.
  Place("pistol_grip", {5, 0});

  using enum SafeWriter::Step;
  for (const SafeWriter::Step step : {Create, Write, Flush, Close, Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    FailWrites(step);
    OpenSaveDialog("Kept");
    PressSave();
    // "Kept" exists already, so the overwrite question comes before the write that fails.
    Click("AlertModal(Clone)/OK");
    Step(2);
    EXPECT_EQ(NoticeTitle(), "Save Failed");
    EXPECT_TRUE(IsShown("Save Dialog(Clone)")) << "so that the user can try again";
    EXPECT_EQ(SaveCaption(), "Save");
    // Longer than a good save takes to close the dialog, so a late upload, picture or ad would
    // show in the checks below.
    StepSeconds(3);
    FinishRequests();
    EXPECT_EQ(ReadDataFile(BuildPath("Kept")), kept);
    EXPECT_EQ(AllFiles(), files) << "nothing half-written, no picture";
    EXPECT_EQ(Uploads(), uploads);
    EXPECT_EQ(Shows(), shows);
    CloseDialogs();
  }

  // The same save succeeds without the fault, which shows that the fault alone stopped it in the
  // loop.
  SafeWriter::Instance().injectFault = nullptr;
  SaveAs("Kept");
  EXPECT_NE(ReadDataFile(BuildPath("Kept")), kept);
}

TEST_F(SaveDialogTest, NamesAreCheckedAsTheyWillBeSaved) {
  const std::string length = "Build name must be between 3 and 20 characters long.";
  struct Case {
    std::string typed;
    std::string notice;  ///< None when the name is taken.
  };
  // 2 and 21 characters lie just outside the limits, 3 and 20 just on them. Three blanks are long
  // enough as typed, yet are reported as blank and not as too short.
  const std::vector<Case> cases = {
      {"ab", length},
      {std::string(21, 'x'), length},
      {"   ", "Build name cannot be blank."},
      {"a/b", "Build name cannot contain / or \\."},
      {"a\\b", "Build name cannot contain / or \\."},
      {"abc", ""},
      {std::string(20, 'y'), ""},
      {" Spaced ", ""},
  };
  Place("curved_mag");
  for (const auto& [typed, notice] : cases) {
    SCOPED_TRACE(typed);
    OpenSaveDialog(typed);
    PressSave();
    StepSeconds(0.3f);
    if (notice.empty()) {
      EXPECT_FALSE(IsShown("NotificationModal(Clone)"));
      StepSeconds(2.5f);
      // The file bears the trimmed name: " Spaced " is saved as "Spaced".
      EXPECT_TRUE(DataFiles::Exists(BuildPath(Trimmed(typed))));
    } else {
      EXPECT_EQ(NoticeTitle(), "Invalid Input");
      EXPECT_EQ(NoticeMessage(), notice);
      CloseDialogs();
    }
  }
  // One file for each of the three accepted names, none for the five refused.
  EXPECT_EQ(DataFiles::List("weaponBuilds").size(), 3);

  // Differs from the earlier entry as typed but is the same once trimmed, so it must ask before
  // overwriting.
  OpenSaveDialog("Spaced  ");
  PressSave();
  EXPECT_EQ(TextOf("AlertModal(Clone)/Title Text"), "Overwrite Save?");
  EXPECT_EQ(TextOf("AlertModal(Clone)/Message Text"),
            "A save already exists for Spaced. Click OK to overwrite existing save.");

  AllowErrors("Error saving file");
  // Called directly, past the dialog's own checks; this name would lead out of the builds folder.
  EXPECT_FALSE(SaveBuildManager::Instance().SaveInstances("../outside", false));
  EXPECT_FALSE(SaveBuildManager::Instance().SaveInstances(" ", false));
  // The field turns control characters into spaces; other callers must be refused all the same.
  EXPECT_FALSE(SaveBuildManager::Instance().SaveInstances("a\x01b", false));
  EXPECT_EQ(DataFiles::List("weaponBuilds").size(), 3);
}

TEST_F(SaveDialogTest, TheDialogOfAReopenedBuildOffersItsName) {
  Place("curved_mag");
  SaveAs("Reopened");
  Reopen("Reopened");
  // Opened by hand, because OpenSaveDialog takes a name and this test is about the one already in
  // the field.
  Click("Save");
  StepSeconds(0.3f);
  EXPECT_EQ(Find<InputField>("Save Dialog(Clone)/Build Name").Text(), "Reopened");
}

}  // namespace

}  // namespace kastrell
