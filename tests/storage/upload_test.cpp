/*
 * Saves builds through the editor's dialog against a local TestServer and checks what reaches it,
 * what lands on disk and what the user is told. A save posts the build to vrxCloud.php, and the
 * body of a good answer becomes the insertID of the picture posted to SaveImage.php. The picture
 * file is expected on disk whether or not the upload succeeds. The tests steer the server by
 * replacing its answer, holding it back or redirecting it, then read the recorded requests. Those
 * records pile up during a test, so expected counts cover everything since its start.
 */
#include <chrono>

#include "engine/core/png.h"
#include "engine/core/scene_manager.h"
#include "engine/gfx/camera.h"
#include "engine/store/data_files.h"
#include "model/deployment.h"
#include "storage/storage_fixture.h"
#include "support/test_server.h"

namespace kastrell {
namespace {

using testing::ElementsAre;

class UploadTest : public StorageFixture {
 protected:
  TestServer server;

  // The base classes have already started the run and loaded the editor when this body runs. Both
  // scripts answer with success unless a test replaces an answer before it saves.
  UploadTest() {
    Deployment::Instance().serverUrl = server.Url();
    Deployment::Instance().apiKey = "0123456789ab";
    Deployment::Instance().uploadBuilds = true;
    server.Answer("vrxCloud.php", 200, "42");
    server.Answer("SaveImage.php", 200, "stored 42");
  }

  void SaveAndUpload(std::string_view name) {
    SaveAs(name);
    // The picture is posted after the build has been answered. One call follows a request that
    // begins in the frame after the client went idle, and the second catches one that begins later
    // than that.
    FinishRequests();
    FinishRequests();
  }

  std::vector<TestServer::Request> Builds() const { return server.Requests("/vrxCloud.php"); }
  std::vector<TestServer::Request> Pictures() const { return server.Requests("/SaveImage.php"); }
};

TEST_F(UploadTest, PostsTheBuildThenAPictureOfTheViewWithItsInsertId) {
  Place("upper_receiver", {0, 2});
  Place("curved_mag", {2, -3}).SetTint(Color::Rgb(0xE04020));
  // Moving the camera makes the picture depend on the current view: its centre must now show (4,
  // -2).
  Camera::Main()->GetTransform().SetPosition({4, -2, -10});
  Step();
  const Bitmap view = Screenshot();
  SaveAndUpload("Two Parts");

  ASSERT_EQ(Builds().size(), 1);
  const auto build = Builds()[0];
  EXPECT_THAT(build.FieldNames(), ElementsAre("partCount", "materialCount", "isPublic", "isActive",
                                              "deviceUniqueIdentifier", "apiKey", "putFile",
                                              "timestamp", "user", "data"));
  // The timestamp is the file's write time to the nearest second, not cut off: 10.6 s counts as
  // 11.
  const auto written = std::chrono::round<std::chrono::seconds>(
      DataFiles::LastWriteTime(BuildPath("Two Parts")).time_since_epoch());
  std::vector<std::string> values;
  for (const auto& field : build.form) values.push_back(field.value);
  // The last field holds the whole file, so it leaves the list here and is compared on its own
  // below.
  values.pop_back();
  EXPECT_THAT(values,
              ElementsAre("2", "2", "1", "1", "test-device", "0123456789ab",
                          "weaponBuilds/Two Parts.vrx", std::to_string(written.count()), ""));
  const FormField& data = build.Field("data");
  EXPECT_EQ(data.value, ReadDataFile(BuildPath("Two Parts")));
  EXPECT_EQ(data.fileName, "data.dat");
  EXPECT_EQ(data.contentType, "application/octet-stream");

  ASSERT_EQ(Pictures().size(), 1);
  const auto picture = Pictures()[0];
  EXPECT_THAT(picture.FieldNames(), ElementsAre("image", "insertID", "apiKey"));
  EXPECT_EQ(picture.Field("insertID").value, "42");
  EXPECT_EQ(picture.Field("apiKey").value, "0123456789ab");
  // The name sent is percent-encoded, while the file on disk keeps its space.
  EXPECT_EQ(picture.Field("image").fileName, "Two%20Parts.png");
  EXPECT_EQ(picture.Field("image").contentType, "image/png");
  const Bitmap sent = DecodePng(picture.Field("image").value);
  EXPECT_EQ(sent, DecodePng(ReadDataFile("Two Parts.png")));
  ASSERT_EQ(sent.size, view.size);
  // The interface covers the edges of the screenshot, so only the canvas in its middle compares.
  for (const Vec2 world : {Vec2(0, 2), Vec2(2, -3), Vec2(4, -2), Vec2(9, 1)}) {
    // ToScreen counts y from the bottom and a bitmap counts rows from the top, so the row is
    // flipped: in an image 810 high, y 0 is row 809.
    const IVec2 at(ToScreen(world));
    EXPECT_EQ(sent.At(at.x, sent.size.y - 1 - at.y), view.At(at.x, view.size.y - 1 - at.y));
  }
  EXPECT_TRUE(HasLogged("Image saved to: stored 42"));
}

TEST_F(UploadTest, EachAnswerOfTheServerIsLoggedAndThePictureStillWritten) {
  struct Case {
    int status;
    std::string body;
    std::string logged;  ///< Empty for success.
    bool sendsPicture;
  };
  // A status of 200 is not enough for success, as the body "ERROR" is a refusal too. A failure
  // with an empty body gets a message made from its status. An empty body with 200 does succeed,
  // and the picture then goes out with an empty insertID.
  const std::vector<Case> cases = {
      {200, "ERROR", "Server error: 'ERROR'", false},
      {500, "", "Server returned 500 error with no message", false},
      {404, "no such script", "no such script", false},
      {200, "", "", true},
  };
  Place("curved_mag");
  // The default piece is empty and so matches every message, which lets all the refusals below
  // pass as allowed errors.
  AllowErrors();
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& [status, body, logged, sendsPicture] = cases[i];
    SCOPED_TRACE(body);
    server.Answer("vrxCloud.php", status, body);
    const std::string name = "Answer " + std::to_string(i);
    // Earlier cases leave their pictures in the record, so this case is judged by the increase.
    const size_t pictures = Pictures().size();
    SaveAndUpload(name);
    EXPECT_TRUE(DataFiles::Exists(name + ".png"));
    EXPECT_EQ(Pictures().size(), pictures + (sendsPicture ? 1 : 0));
    EXPECT_TRUE(logged.empty() || HasLogged(logged)) << logged;
  }
  // The last case is the one that sends a picture, so back() is the picture that followed the
  // empty answer.
  EXPECT_EQ(Pictures().back().Field("insertID").value, "");

  Deployment::Instance().serverUrl = TestServer::DeadUrl();
  SaveAndUpload("Offline");
  EXPECT_TRUE(DataFiles::Exists("Offline.png"));
  EXPECT_TRUE(HasLogged("Error: "));
}

TEST_F(UploadTest, ARedirectToAnotherServerIsAFailedUploadAndSendsItNothing) {
  TestServer other;
  other.Answer("vrxCloud.php", 200, "666");
  // A 307 asks the client to repeat the POST with its body at the new address. Had it been
  // followed, the other server would have recorded the build and "666" would have come back as an
  // insert id.
  server.Redirect("vrxCloud.php", 307, other.Url("/vrxCloud.php"));
  ExpectError("a redirect to another server");
  Place("curved_mag");
  SaveAndUpload("Redirected");
  EXPECT_THAT(other.Requests(), testing::IsEmpty());
  EXPECT_THAT(Pictures(), testing::IsEmpty()) << "no insert id came back";
  EXPECT_TRUE(DataFiles::Exists(BuildPath("Redirected")));
  EXPECT_TRUE(DataFiles::Exists("Redirected.png"));
}

TEST_F(UploadTest, AServerThatNeverAnswersHoldsUpNeitherFramesNorLeaving) {
  server.HoldAnswers(true);
  Place("curved_mag");
  // SaveAndUpload would not do here: FinishRequests waits for the client to go idle, which cannot
  // happen while answers are held, and would fail the test.
  OpenSaveDialog("Waiting");
  PressSave();
  // This steps a fixed 240 frames, whether or not a request is under way.
  StepSeconds(4);
  EXPECT_FALSE(IsShown("Save Dialog(Clone)"));
  ASSERT_EQ(Builds().size(), 1);

  LoadScene(Constants::MainMenuSceneName);
  EXPECT_EQ(SceneManager::Instance().ActiveSceneName(), Constants::MainMenuSceneName);
  EXPECT_TRUE(DataFiles::Exists("Waiting.png"));
  // Ends the run while the build request is still unanswered; no picture may follow from it.
  Restart();
  EXPECT_TRUE(Pictures().empty());
}

TEST_F(UploadTest, ThePictureShowsTheCanvasAsSavedHoweverLateTheServerAnswers) {
  server.HoldAnswers(true);
  SelectableUnit& magazine = Place("curved_mag", {2, -3});
  Place("upper_receiver", {0, 2});
  Step();
  const Bitmap view = Screenshot();
  OpenSaveDialog("Held");
  PressSave();
  Step();
  // The picture must be on disk before any answer has come, as the canvas changes further down.
  ASSERT_TRUE(DataFiles::Exists("Held.png"));
  const std::string written = ReadDataFile("Held.png");

  ASSERT_TRUE(StepUntil([] { return !IsShown("Save Dialog(Clone)"); }, 5));
  // Changes the canvas while the upload waits, so a picture taken after the answer would lack the
  // magazine.
  SelectOnly({magazine});
  PressKey(Key::Delete);
  Step();
  const IVec2 at(ToScreen({2, -3}));
  const auto pixel = [&at](const Bitmap& bitmap) {
    return bitmap.At(at.x, bitmap.size.y - 1 - at.y);
  };
  ASSERT_NE(pixel(Screenshot()), pixel(view)) << "the magazine must have been visible";

  server.HoldAnswers(false);
  FinishRequests();
  FinishRequests();
  ASSERT_EQ(Pictures().size(), 1);
  const std::string sent = Pictures()[0].Field("image").value;
  // Equal bytes show that the file was not written again with the changed canvas.
  EXPECT_EQ(ReadDataFile("Held.png"), written);
  EXPECT_EQ(DecodePng(sent), DecodePng(written));
  EXPECT_EQ(pixel(DecodePng(sent)), pixel(view));
}

TEST_F(UploadTest, AFailedUploadIsToldOnlyOnceTheSaveHasBeen) {
  server.Answer("vrxCloud.php", 500, "");
  const std::string told = "Server returned 500 error with no message";
  ExpectError(told);
  Place("curved_mag");
  OpenSaveDialog("Refused");
  PressSave();

  bool wasSavedFirst = false;
  // The condition runs before every frame, so it sees the caption during the short time that it is
  // up. The caption is read before the error window is looked for, so both turning up in the same
  // frame also counts as saved first. IsShown guards SaveCaption, which throws once the dialog is
  // gone.
  ASSERT_TRUE(StepUntil([&wasSavedFirst] {
    if (IsShown("Save Dialog(Clone)") && SaveCaption() == "Build Saved!") wasSavedFirst = true;
    return IsShown("ErrorWindow");
  }));
  EXPECT_TRUE(wasSavedFirst);
  EXPECT_THAT(TextOf("ErrorWindow/ErrorText"), testing::StartsWith("Error: " + told));
  EXPECT_TRUE(DataFiles::Exists(BuildPath("Refused")));
  EXPECT_TRUE(DataFiles::Exists("Refused.png"));

  FinishRequests();
  const auto reports = server.Requests("/ErrorLog.php");
  ASSERT_EQ(reports.size(), 1);
  EXPECT_THAT(reports[0].Field("errorText").value, testing::StartsWith("Error: " + told));
}

TEST_F(UploadTest, AFailedUploadOverASavedBuildIsToldOnceTheDialogHasClosedAtOnce) {
  // Each refusal differs, as the same error is told only once.
  ExpectError("Server returned 50");
  // Lets pending reports arrive, then counts all of them since the start of the test: 1, 2 and 3
  // after the three refusals.
  const auto told = [this] {
    FinishRequests();
    return server.Requests("/ErrorLog.php").size();
  };
  Place("curved_mag");
  server.Answer("vrxCloud.php", 500, "");
  SaveAndUpload("Twice");
  ASSERT_TRUE(StepUntil([&told] { return told() == 1; }));
  DismissErrors();

  server.Answer("vrxCloud.php", 502, "");
  // The build exists by now, so the save asks before it overwrites. The steps of SaveAs are
  // spelled out here because it would wait for the dialog to close and miss the order of events.
  OpenSaveDialog("Twice");
  PressSave();
  ASSERT_TRUE(IsShown("AlertModal(Clone)"));
  Click("AlertModal(Clone)/OK");
  bool wasClosedFirst = false;
  ASSERT_TRUE(StepUntil([&wasClosedFirst] {
    wasClosedFirst |= !IsShown("Save Dialog(Clone)");
    return IsShown("ErrorWindow");
  }));
  EXPECT_TRUE(wasClosedFirst);
  EXPECT_THAT(TextOf("ErrorWindow/ErrorText"), testing::HasSubstr("502"));
  EXPECT_EQ(told(), 2);

  // Nothing stays held for a dialog that is gone: a later upload's failure is told too.
  DismissErrors();
  server.Answer("vrxCloud.php", 503, "");
  SaveAndUpload("Thrice");
  EXPECT_TRUE(StepUntil([&told] { return told() == 3; }));
}

}  // namespace

}  // namespace kastrell
