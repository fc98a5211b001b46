/*
 * Checks what runs when the app starts: online services, store updates, review requests, the
 * connection probe and the choice of objects for a platform. Scripted services and local test
 * servers stand in for the outside world, so each test decides what is answered and when.
 * Components are started either by loading the menu or by spawning one alone and stepping a frame.
 * The results are read from the log, from the scripts' counters and from state that outlives a
 * scene.
 */
#include "engine/store/preferences.h"
#include "shell/operating_platform_detection.h"
#include "shell/service_master.h"
#include "shell/shell_fixture.h"
#include "shell/startup/android_in_app_update_request.h"
#include "shell/startup/android_review.h"
#include "shell/startup/network_connection_manager.h"
#include "support/scripted_services.h"
#include "support/test_server.h"

namespace kastrell {
namespace {

using testing::ElementsAre;
using StartUpTest = ShellFixture;

TEST_F(StartUpTest, OneFailingServiceLeavesTheOthersWorking) {
  auto& core = Script<ScriptedOnlineCore>();
  auto& crashes = Script<ScriptedCrashReporting>();
  auto& accounts = Script<ScriptedGameServices>();
  LoadScene(menu);
  EXPECT_EQ(core.environment, "production");
  // Nothing has been answered yet, so crash reporting must still be off. It may start only on its
  // own status, whatever the core reports.
  EXPECT_FALSE(crashes.isReporting);

  ExpectError("The online core is down");
  core.succeeds.Give(false);
  crashes.status.Give(DependencyStatus::Available);
  // Filled in before the status is given, so the profile is there to read when the sign-in
  // succeeds.
  accounts.player = {"Ann", "p7", "ann.png"};
  accounts.status.Give(SignInStatus::Success);
  Step();
  EXPECT_TRUE(crashes.isReporting);

  ExpectError("could be resolved: Missing");
  crashes.status.Give(DependencyStatus::Missing);
  // Empties the scripted profile before the failing sign-in. A failure that copied it anyway would
  // wipe the name, id and picture kept from the first visit.
  accounts.player = {};
  accounts.status.Give(SignInStatus::InternalError);
  LoadScene(menu);
  EXPECT_TRUE(HasLogged("Sign in FAILED Reasin: InternalError"));
  const ServiceMaster& player = ServiceMaster::Instance();
  EXPECT_THAT((std::array{player.PlayerName(), player.PlayerID(), player.AvatarUrl()}),
              ElementsAre("Ann", "p7", "ann.png"));
}

// No service is scripted here, so this shows the defaults: a cancelled sign-in, an empty player id
// and no advertisement ready.
TEST_F(StartUpTest, TheDesktopPretendsNothing) {
  LoadScene(menu);
  EXPECT_TRUE(HasLogged("Sign in FAILED Reasin: Canceled"));
  EXPECT_FALSE(HasLogged("is ready"));
  EXPECT_EQ(ServiceMaster::Instance().PlayerID(), "");
  EXPECT_FALSE(AdNetwork::Instance().IsInterstitialReady());
}

TEST_F(StartUpTest, UpdatesOnlyWhenOneIsAvailableAndAllowed) {
  struct Case {
    StoreUpdates::Check check;
    int updates;
    std::vector<std::string> lines;
  };
  // Only the first row, with both flags of `UpdateInfo` set, leads to an update. The fourth
  // reports success without any info, which must be logged and not read as an update.
  const Case cases[] = {
      {{true, UpdateError::NoError, UpdateInfo{true, true}}, 1, {" : 94 ]"}},
      {{true, UpdateError::NoError, UpdateInfo{true, false}}, 0, {}},
      {{true, UpdateError::NoError, UpdateInfo{false, true}}, 0, {}},
      {{true, UpdateError::NoError}, 0, {" : 66 ]"}},
      {{false, UpdateError::NoError}, 0, {"there is no update for now"}},
      {{false, UpdateError::Unknown}, 0, {" : 56 ] Unknown Error", " : 81 ]: Unknown"}},
  };
  ExpectError("Unknown Error");
  auto& store = Script<ScriptedStoreUpdates>();
  Spawn<AndroidInAppUpdateRequest>();
  Step();
  EXPECT_EQ(store.checks, 0) << "the desktop has no store to ask";

  Deployment::Instance().platformName = "Android";
  for (const auto& [check, updates, lines] : cases) {
    // Log and counter are cleared for each row, so both show the outcome of that row alone.
    logEntries.clear();
    store.immediateUpdates = 0;
    store.check.Give(check);
    Spawn<AndroidInAppUpdateRequest>();
    Step();
    EXPECT_EQ(store.immediateUpdates, updates);
    // Comparing the number of lines makes each list complete: an empty one demands silence.
    EXPECT_EQ(LogLines().size(), lines.size());
    for (const auto& line : lines) EXPECT_TRUE(HasLogged(line)) << line;
  }
}

TEST_F(StartUpTest, AsksForAReviewOnTheFifthTenthAndTwentiethLaunch) {
  auto& store = Script<ScriptedStoreReviews>();
  // Every spawned component counts as one launch, and the flow carries the launch number as its
  // text. The launched list therefore names the launches that asked, and going on to 40 shows that
  // none follow the twentieth.
  for (int launch = 1; launch <= 40; ++launch) {
    store.flow.Give(ReviewInfo{std::to_string(launch)});
    Spawn<AndroidReview>();
    Step();
  }
  // Makes the next start the fifth, which is due for a review, but gives it no flow. The count
  // still rises to 5, and the list below gains no second "5".
  Preferences::SetInt("LaunchCount", 4);
  store.flow.Give(std::nullopt);
  LoadScene(menu);
  EXPECT_EQ(Preferences::GetInt("LaunchCount"), 5);
  EXPECT_THAT(store.launched, ElementsAre("5", "10", "20"));
}

TEST_F(StartUpTest, TheProbeLogsEachOutcomeButNoError) {
  TestServer good;
  good.Answer("vrxCloud.php", 200, "hello");
  TestServer bad;
  bad.Answer("vrxCloud.php", 503, "");
  const std::tuple<std::string, const char*, bool> cases[] = {
      {good.Url(), "vrxCloud.php:\nReceived: hello", true},
      {bad.Url(), "vrxCloud.php: HTTP Error: ", false},
      {TestServer::DeadUrl(), "vrxCloud.php: Error: ", false}};
  for (const auto& [url, line, isConnected] : cases) {
    logEntries.clear();
    Deployment::Instance().serverUrl = url;
    // Every load of the menu starts a new probe against the address set just before it.
    LoadScene(menu);
    FinishRequests();
    StepSeconds(0.2f);
    EXPECT_TRUE(HasLogged(line)) << line;
    EXPECT_EQ(Find<NetworkConnectionManager>("Services").IsConnected(), isConnected);
    EXPECT_TRUE(HasLogged(std::string(" -- done loading isConnected: ") +
                          (isConnected ? "True" : "False")));
  }
  // Only the first row points at this server, so one visit to the menu must send exactly one
  // request.
  ASSERT_EQ(good.Requests().size(), 1);
  EXPECT_EQ(good.Requests()[0].method, "GET");
}

TEST_F(StartUpTest, EachPlatformKeepsItsOwnObjectsAndTemplates) {
  const std::pair<const char*, const char*> cases[] = {{"Android", "android"},
                                                       {"IOS", "ios"},
                                                       {"Iphone", "ios"},
                                                       {"Stand Alone Windows", "pc"},
                                                       {"Other", "pc"}};
  const Template panel{"Panel", [](Object&) {}};
  for (const auto& [platform, expected] : cases) {
    Deployment::Instance().platformName = platform;
    Object& root = Object::Create("Root");
    Object& shared = root.AddChild("shared");
    auto& setUp = root.Add<OperatingPlatformDetection>();
    // `shared` stands in all three lists and must stay active everywhere, even though two of those
    // lists belong to other platforms. The null entry must be passed over.
    setUp.androidObjects = {root.AddChild("android"), shared, nullptr};
    setUp.pcObjects = {root.AddChild("pc"), shared};
    setUp.iosObjects = {root.AddChild("ios"), shared};
    // All three platforms get the same list, which names every object. Even so, only the object
    // that is kept may receive a panel; the entries without a template or without a parent add
    // nothing.
    setUp.androidTemplates = setUp.pcTemplates =
        setUp.iosTemplates = {{root.FindChild("android"), panel, true},
                              {root.FindChild("pc"), panel},
                              {root.FindChild("ios"), panel},
                              {shared, {}},
                              {nullptr, panel}};
    Step();
    for (const Object* child : root.Children()) {
      EXPECT_EQ(child->IsActive(), child == &shared || child->name == expected) << platform;
      EXPECT_EQ(child->Children().size(), child->name == expected ? 1 : 0) << platform;
    }
  }
}

}  // namespace
}  // namespace kastrell
