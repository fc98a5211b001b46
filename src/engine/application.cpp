/*
 * Sets up the services, paces the frames and fixes the order of work in each. A frame advances
 * time and takes in events, then runs input, updates, resumed tasks and late updates, and then
 * draws or only lays out before it cleans up. Input, scene loading and a changed screen refresh
 * `lastActivity`, and Run slows down once that is old enough.
 */
#include "engine/application.h"

#include <chrono>
#include <thread>

#include "engine/core/frame_time.h"
#include "engine/core/guarded.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/gfx/graphics.h"
#include "engine/gfx/screen.h"
#include "engine/input/collider_pointer.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/platform/app_control.h"
#include "engine/platform/http_client.h"
#include "engine/platform/window.h"
#include "engine/store/safe_writer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"

namespace kastrell {
namespace {

constexpr int defaultFrameRate = 60;
constexpr float longestStep = 1.f / 3;  ///< After a stall, animations go on rather than jump.
constexpr double secondsUntilIdle = 0.5;
constexpr float idleWait = 0.05f;

// A rate of zero or less stands for the default, which gives 1/60 of a second.
float ShortestFrame() {
  const int rate = AppControl::TargetFrameRate();
  return 1.f / static_cast<float>(rate > 0 ? rate : defaultFrameRate);
}

}  // namespace

Application::Application(const std::function<void()>& providePlatform) {
  // Services end youngest first, and the others may log until they do.
  Log::Instance();
  // Provides the Window among others, so nothing that uses it may move above this call.
  providePlatform();
  SafeWriter::RemoveLeftovers();
  Screen::SetSize(Window::Instance().Size());
  Graphics& graphics = Graphics::Instance();
  Window::Instance().OnExposed.Subscribe([&graphics] { graphics.ForceRedraw(); });
}

// The body runs before the members are destroyed, so components end while `services` still exists.
Application::~Application() {
  Guarded([] {
    World::Instance().EndAll();
    Scheduler::Instance().DropEnded();
  });
}

void Application::Run() {
  using Clock = std::chrono::steady_clock;
  using Duration = std::chrono::duration<float>;

  auto frameStart = Clock::now();
  while (!AppControl::IsQuitting()) {
    const auto previousStart = std::exchange(frameStart, Clock::now());
    // Input that was held back came before the last frame, so that frame's slowness must not turn
    // a click into a long press.
    const float limit = Input::Instance().HasQueuedEvents() ? ShortestFrame() : longestStep;
    // With input waiting at 60 frames a second, a frame that took 0.2 s counts as about 0.017 s;
    // without it, the full 0.2 s counts.
    Frame(std::min(Duration(frameStart - previousStart).count(), limit));

    const bool isIdle = FrameTime::Now() - lastActivity > secondsUntilIdle;
    // The request is taken first in the condition, so it is used up in busy frames too and cannot
    // linger until an idle one.
    if (!AppControl::TakeFullPaceRequest() && isIdle) Window::Instance().WaitForEvents(idleWait);
    // Sleeps for the rest of the frame: after 10 ms of work at 60 frames a second, about 6.7 ms.
    // When the work took longer the duration is negative and the call returns at once.
    std::this_thread::sleep_for(Duration(ShortestFrame()) - (Clock::now() - frameStart));
  }
}

bool Application::Frame(float seconds) {
  Update(seconds);
  const bool hasDrawn = Draw();
  EndFrame();
  return hasDrawn;
}

void Application::FrameWithoutDrawing(float seconds) {
  Update(seconds);
  Guarded(Canvas::LayOutAll);
  EndFrame();
}

void Application::Update(float seconds) {
  FrameTime::Instance().Advance(seconds);
  for (WindowEvent& event : Window::Instance().TakeEvents()) {
    Input::Instance().Enqueue(std::move(event));
  }
  Screen::SetSize(Window::Instance().Size());
  HttpClient::Instance().Poll();
  Guarded([] { SceneManager::Instance().Advance(); });
  // Looked at before HandleInput, where Input advances and may empty the queue.
  if (Input::Instance().HasQueuedEvents() || SceneManager::Instance().IsLoading()) {
    lastActivity = FrameTime::Now();
  }

  World& world = World::Instance();
  world.StartNewComponents();
  HandleInput();
  // Input handlers, updates and resumed tasks can create components. Starting them between the
  // passes gives each its OnStart before the next pass reaches it.
  world.StartNewComponents();
  world.Update();
  Scheduler::Instance().Resume(Scheduler::Phase::AfterUpdates);
  world.StartNewComponents();
  world.AfterUpdate();
}

void Application::HandleInput() {
  Input::Instance().Advance();
  Guarded(UiEvents::Dispatch);
  // The interface goes first, because colliders must be told whether the pointer or the press
  // belongs to it.
  ColliderPointer::Instance().Dispatch(UiEvents::IsPointerOverUi() || UiEvents::IsPressOnUi());
  InputAction::DispatchAll();
}

bool Application::Draw() {
  bool hasDrawn = false;
  Guarded([&] {
    Canvas::LayOutAll();
    // If layout or drawing throws, `hasDrawn` stays false and the unfinished frame is not
    // presented.
    hasDrawn = Graphics::Instance().DrawFrame(Canvas::DrawAll);
  });
  if (hasDrawn) {
    Window::Instance().Present();
    lastActivity = FrameTime::Now();
    Guarded([] { AppControl::Instance().OnPresented.Raise(); });
  }
  return hasDrawn;
}

// Tasks waiting for the end of the frame run while doomed objects still exist. Ended tasks are
// dropped last, so those of the objects just destroyed go as well.
void Application::EndFrame() {
  Scheduler::Instance().Resume(Scheduler::Phase::EndOfFrame);
  World::Instance().DestroyDoomed();
  Scheduler::Instance().DropEnded();
}

}  // namespace kastrell
