/*
 * Logs errors and follows them into the error window, the clipboard and the report posted to a
 * local test server. The constructor points the deployment at that server before it builds the
 * window, and Fail then logs one error and waits until its request is done. The tests cover
 * repeated errors, long texts, a server that answers badly or not at all, failures inside the
 * reporting itself, and which scenes report.
 */
#include "engine/core/world.h"
#include "engine/platform/http_client.h"
#include "scenes/scene_frame.h"
#include "shell/error_detector_ui.h"
#include "shell/service_master.h"
#include "shell/shell_fixture.h"
#include "support/test_server.h"

namespace kastrell {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct ErrorReportTest : ShellFixture {
  TestServer server;

  ErrorReportTest() {
    Deployment::Instance().serverUrl = server.Url();
    // The tests log errors on purpose; without this the fixture would fail them.
    AllowErrors("fault");
    World::Instance().Build(AddErrorWindow);
    Step();
  }

  void Fail(const std::string& message) {
    Log::Error(message);
    Step();
    FinishRequests();
  }

  std::vector<TestServer::Request> Reports() const { return server.Requests("/ErrorLog.php"); }
};

TEST_F(ErrorReportTest, PostsTheThirteenFieldsInOrder) {
  Deployment::Instance().apiKey = "0123456789ab";
  ServiceMaster::Instance().SetPlayerInfo("Ann & Bo", "p7", "");
  // The space, the equals sign, the percent sign and the letters outside ASCII all have to survive
  // the form encoding, as does the ampersand in the player name.
  Fail("a fault = 100% größer");

  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0].contentType, "application/x-www-form-urlencoded");
  std::vector<std::string> fields;
  for (const auto& field : reports[0].form) fields.push_back(field.name + "=" + field.value);
  EXPECT_THAT(
      fields,
      testing::ElementsAre(
          "version=0.35", StartsWith("errorText=Error: a fault = 100% größer\nerror_report"),
          "deviceModel=Test model", "deviceType=Desktop", "deviceUniqueIdentifier=test-device",
          "playerID=p7", "playerName=Ann & Bo", "graphicsMemorySize=512",
          "operatingSystem=Test system", "operatingSystemFamily=Linux", "systemMemorySize=8192",
          "countPartsPlaced=0", "apiKey=0123456789ab"));
}

TEST_F(ErrorReportTest, EachErrorCountsOnceAndCopyTakesTheOneShown) {
  // The server refuses each report, and this must not count as a further error.
  server.Answer("ErrorLog.php", 500, "down");
  Log::Info("news");
  Log::Warning("careful");
  EXPECT_FALSE(IsShown("ErrorWindow"));

  for (const char* message : {"fault A", "fault B", "fault A"}) Fail(message);
  // Three failures give two reports, as the second "fault A" is already known. It does not replace
  // "fault B" in the window either, which is why Copy takes B.
  EXPECT_EQ(Reports().size(), 2);
  Click("ErrorWindow/Copy");
  EXPECT_THAT(clipboard->text, StartsWith("Error: fault B\n"));
  EXPECT_EQ(clipboard->text, TextOf("ErrorText"));

  Click("ErrorWindow/Close");
  Fail("fault B");
  EXPECT_FALSE(IsShown("ErrorWindow"));
  // Logged from this line instead of from inside Fail, so the text is the same but the place is
  // not.
  Log::Error("fault B");
  EXPECT_TRUE(IsShown("ErrorWindow")) << "the same message from another place is another error";
}

TEST_F(ErrorReportTest, ASilentServerHoldsNothingUp) {
  server.HoldAnswers(true);
  Log::Error("fault");
  // The request has arrived but gets no answer, so everything below runs while it is still open.
  ASSERT_TRUE(StepUntil([&] { return Reports().size() == 1; }));
  Click("ErrorWindow/Close");
  EXPECT_FALSE(IsShown("ErrorWindow"));
  LoadScene(savedBuilds);
  EXPECT_TRUE(StepUntil([] { return !HttpClient::Instance().IsBusy(); }))
      << "the report goes with its scene";
}

TEST_F(ErrorReportTest, ALongErrorIsCutBetweenCharactersForTheServerOnly) {
  std::string fits;
  // The euro sign takes three bytes in UTF-8, so this text has 1950 characters but 5850 bytes. It
  // passes the limit of 1950 whole, which shows that characters are counted.
  for (int i = 0; i < 1950; ++i) fits += "€";
  EXPECT_EQ(ErrorDetectorUI::Truncate(fits, 1950), fits);
  EXPECT_EQ(ErrorDetectorUI::Truncate(fits + "x", 1950), fits + "...");

  Fail("fault" + fits);
  // The cut must not split a character: the last one before the dots is still a complete euro
  // sign.
  EXPECT_THAT(Reports().at(0).Field("errorText").value, testing::EndsWith("€..."));
  Click("ErrorWindow/Copy");
  EXPECT_THAT(clipboard->text, HasSubstr(fits));
}

TEST_F(ErrorReportTest, ItsOwnFailuresDoNotFeedIt) {
  device->isBroken = true;
  Fail("fault");
  // Reading the device fails once and is logged once, and that log line does not become a second
  // report.
  EXPECT_EQ(LogLines("ErrorDetecotr ex: ").size(), 1);
  EXPECT_EQ(Reports().size(), 1);

  clipboard->isBroken = true;
  ExpectError("Failed to copy to clipboard \n ");
  Click("ErrorWindow/Copy");
  EXPECT_THAT(TextOf("ErrorText"), HasSubstr("Failed to copy"));
}

TEST_F(ErrorReportTest, HearsOfAFailureWhileTheSceneStarts) {
  // Throws both on waking and on starting, which makes two different errors and so two reports.
  // The window shows the later one.
  struct Faulty final : Component {
    void OnWake() override { throw std::runtime_error("fault on waking"); }
    void OnStart() override { throw std::runtime_error("fault on starting"); }
  };
  SceneManager::Instance().Register("Faulty", {{}, [] {
                                                 // The window is added before the faulty component,
                                                 // so that it is there to hear the first failure.
                                                 AddErrorWindow();
                                                 Spawn<Faulty>();
                                               }});
  LoadScene("Faulty");
  FinishRequests();
  EXPECT_THAT(TextOf("ErrorWindow/ErrorText"), HasSubstr("fault on starting"));
  EXPECT_EQ(Reports().size(), 2);
}

TEST_F(ErrorReportTest, OnlyTheScenesBehindTheConsentReport) {
  // The menu has no error window, so three failures give two reports. The scene's name in the
  // message keeps them from counting as repeats.
  for (const auto& scene : {menu, editor, savedBuilds}) {
    LoadScene(scene);
    Fail("fault in " + scene);
    EXPECT_EQ(IsShown("ErrorWindow"), scene != menu);
  }
  EXPECT_EQ(Reports().size(), 2);
}

}  // namespace
}  // namespace kastrell
