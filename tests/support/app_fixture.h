#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/core/bitmap.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/rect.h"
#include "engine/input/input.h"
#include "support/printers.h"
#include "support/test_platform.h"

namespace kastrell {

/// Runs the application off screen on real OpenGL, with a temporary data folder and a fixed time
/// step. A run starts with no scene loaded. A logged error fails the test unless ExpectError or
/// AllowErrors announced it, and requests to anything but 127.0.0.1 or localhost fail to connect.
///
/// Positions are screen pixels from the lower left. Every input helper steps frames until its
/// events have been handled.
class AppFixture : public testing::Test {
 public:
  static constexpr float step = 1.f / 60;

  explicit AppFixture(IVec2 screenSize = {1440, 810});
  ~AppFixture() override;

  // The run.
  /// Ends the run and starts a new one on the same data folder, with no scene loaded.
  void Restart();
  /// Loads the scene and steps until it has started and been laid out.
  void LoadScene(std::string_view name);
  void Resize(IVec2 size);

  /// As a touch build's window is; takes effect at the next start.
  bool isLandscapeOnly = false;
  /// Switch it off to speed up a long test. Screenshot and Pixel are up to date either way.
  bool drawsFrames = true;
  void Step(int frames = 1);
  void StepSeconds(float seconds);
  /// Steps until `condition` holds, at most `seconds` of game time. While a web request is under
  /// way it waits for the network rather than spend that time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
  /// Steps until no web request is under way, and once more for its task to resume.
  void FinishRequests();

  // Objects. A name may be a path such as "SaveDialog/Cancel", each part anywhere below the last.
  /// The first active object of that name, or null.
  static Object* TryFind(std::string_view name);
  /// The same, but throws when there is none.
  static Object& Find(std::string_view name);
  static bool IsShown(std::string_view name) { return TryFind(name) != nullptr; }
  /// The first T on or below the named object.
  template <class T>
  static T& Find(std::string_view name) {
    const auto found = Find(name).GetAllInTree<T>();
    if (found.empty()) throw std::runtime_error("No such component on " + std::string(name));
    return *found.front();
  }
  /// Where an interface element is.
  static Rect ScreenRect(const Object& element);
  /// The centre of an interface element, or where the main camera shows any other object.
  static Vec2 ScreenPosition(const Object& object);
  static Vec2 ToScreen(Vec2 worldPoint);

  // Mouse.
  void MoveMouse(Vec2 position);
  void Press(Vec2 position, MouseButton button = MouseButton::Left);
  void Release(MouseButton button = MouseButton::Left);
  void Click(Vec2 position, MouseButton button = MouseButton::Left);
  /// Clicks where the object is, so whatever covers it gets the click.
  void Click(const Object& object) { Click(ScreenPosition(object)); }
  void Click(std::string_view name) { Click(Find(name)); }
  /// Presses, moves for a quarter of a second and releases.
  void Drag(Vec2 from, Vec2 to, MouseButton button = MouseButton::Left);
  void Wheel(Vec2 position, float notches);

  // Touch.
  void SetMousePresent(bool value);
  void TouchDown(Vec2 position, int finger = 0);
  void TouchMove(Vec2 position, int finger = 0);
  void TouchUp(int finger = 0);
  void Tap(Vec2 position);
  void Tap(std::string_view name) { Tap(ScreenPosition(Find(name))); }
  void TouchDrag(Vec2 from, Vec2 to);
  /// A second finger that comes down at `at`, spreads away from the first and lifts again.
  void SecondFingerSpreads(Vec2 at);

  // Keyboard.
  void KeyDown(Key key);
  void KeyUp(Key key);
  /// Down and up, with the modifiers held around it.
  void PressKey(Key key, Modifiers modifiers = {});
  /// As a keyboard does it: letters, digits and spaces also press their keys.
  void Type(std::string_view text);
  /// Queues an event without stepping, for several in one frame.
  static void Inject(WindowEvent event);

  // Pixels.
  Bitmap Screenshot();
  Color Pixel(Vec2 position);
  /// Writes a PNG to an absolute path, to look at.
  void SaveScreenshot(const std::string& path);

  // Log. The lines outlast Restart.
  std::vector<LogEntry> logEntries;
  /// The messages that contain `piece`.
  std::vector<std::string> LogLines(std::string_view piece = {}) const;
  bool HasLogged(std::string_view piece) const { return !LogLines(piece).empty(); }
  /// The test must log an error that contains `piece`, before or after this call.
  void ExpectError(std::string piece);
  /// The test may log errors that contain `piece`.
  void AllowErrors(std::string piece = {});

  // Files, by paths relative to the data folder.
  std::string DataPath(std::string_view path = {}) const;
  void WriteDataFile(std::string_view path, std::string_view bytes) const;
  std::string ReadDataFile(std::string_view path) const;

  // The outside. These are new in each run.
  Application* app = nullptr;
  TestClipboard* clipboard = nullptr;
  TestBrowser* browser = nullptr;
  TestDevice* device = nullptr;
  WindowRecord window;
  /// The addresses of the requests that were kept from leaving the machine.
  std::vector<std::string> blockedUrls;

 private:
  void Start();
  void ProvidePlatform();
  void Send(WindowEvent event);
  void Glide(Vec2 from, Vec2 to, const std::function<void(Vec2)>& moveTo);
  void CheckErrors() const;

  IVec2 screenSize;
  bool hasMouse = true;
  std::string temporaryFolder;
  std::vector<std::string> expectedErrors;
  std::vector<std::string> allowedErrors;
  std::unique_ptr<Application> run;
};

}  // namespace kastrell
