/*
 * Runs the application loop, once until a component quits it and once frame by frame, to check the
 * order of the hooks and when a frame is drawn.
 */
#include "engine/gfx/camera.h"
#include "engine/gfx/screen.h"
#include "engine/platform/app_control.h"
#include "engine/platform/window.h"
#include "support/app_fixture.h"

namespace kastrell {
namespace {

using ApplicationTest = AppFixture;

class Diarist final : public Component {
  void OnStart() override { StartTask(Write()); }
  void Update() override { Log::Info("update"); }
  void AfterUpdate() override { Log::Info("after update"); }
  void OnDestroy() override { Log::Info("destroy"); }

  // Quits at the end of the first frame, so the hooks log one line each.
  static Task Write() {
    co_await EndOfFrame();
    Log::Info("end of frame");
    AppControl::Quit();
  }
};

TEST_F(ApplicationTest, RunsAFrameInOrderAndEndsTheSceneOnQuitting) {
  Object::Create("Diarist").Add<Diarist>();
  app->Run();
  Restart();
  EXPECT_THAT(LogLines(),
              testing::ElementsAre("update", "after update", "end of frame", "destroy"));
}

TEST_F(ApplicationTest, DrawsAgainOnlyWhenTheWindowNeedsIt) {
  Object::Create("Camera").Add<Camera>().backgroundColor = Color::white;
  EXPECT_TRUE(app->Frame(step));
  // Nothing has changed since the last frame, so there is nothing to draw.
  EXPECT_FALSE(app->Frame(step));
  Window::Instance().OnExposed.Raise();
  EXPECT_TRUE(app->Frame(step));

  Resize({2000, 1000});
  EXPECT_EQ(Screen::Size(), Vec2(2000, 1000));
  // The far corner pixel exists only at the new size.
  EXPECT_EQ(Pixel({1999, 999}), Color::white);
}

}  // namespace
}  // namespace kastrell
