/*
 * Runs the real application inside a test, with the outside world replaced. Start builds an
 * Application, and ProvidePlatform gives it the test window, clipboard, browser, device, folders
 * and HTTP client. Input helpers queue window events, and Send steps frames until the queue is
 * empty, so a helper returns once its input has been handled. Log entries gather in the fixture
 * across restarts, and the destructor judges them after the last run has ended.
 */
#include "support/app_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/png.h"
#include "engine/core/scene_manager.h"
#include "engine/core/text.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/graphics.h"
#include "engine/platform/curl_http_client.h"
#include "engine/platform/sdl_window.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "engine/ui/canvas.h"
#include "scenes/scenes.h"

namespace kastrell {
namespace {

namespace fs = std::filesystem;

// Notes cursor and text input calls in the fixture's WindowRecord instead of passing them to SDL.
// Both members refer to fields of the fixture, so SetMousePresent affects a window that is already
// open, and the fixture must outlive the run.
class TestWindow final : public SdlWindow {
 public:
  TestWindow(IVec2 size, bool isLandscapeOnly, const bool& hasMouse, WindowRecord& record)
      : SdlWindow(size, isLandscapeOnly), hasMouse(hasMouse), record(record) {}

  using SdlWindow::Reopen;

  bool HasMouse() const override { return hasMouse; }
  void SetCursor(const Bitmap& picture, IVec2 hotspot) override {
    record.cursor = picture;
    record.cursorHotspot = hotspot;
  }
  // An empty cursor in the record means that a system shape is in use.
  void SetCursor(SystemCursor /*shape*/) override { record.cursor.reset(); }
  void SetTextInput(bool isOn) override { record.isTextInputOn = isOn; }

 private:
  const bool& hasMouse;
  WindowRecord& record;
};

class LoopbackHttpClient final : public CurlHttpClient {
 public:
  explicit LoopbackHttpClient(std::vector<std::string>& blockedUrls) : blockedUrls(blockedUrls) {}

  void Start(const WebRequest& request, std::weak_ptr<WebResponse> response) override {
    // The colon belongs to the prefix, so an address without a port is blocked as well.
    if (request.url.starts_with("http://127.0.0.1:") ||
        request.url.starts_with("http://localhost:")) {
      CurlHttpClient::Start(request, std::move(response));
    } else {
      // The failure is filled in before Start returns. The response is held weakly, so the caller
      // must still own it at this point.
      blockedUrls.push_back(request.url);
      *response.lock() = {WebResponse::Result::ConnectionError, 0, "", "Could not connect"};
    }
  }

 private:
  std::vector<std::string>& blockedUrls;
};

// Searches depth first, parents before children, and skips an inactive object with everything
// below it. For "A/B", an object named A has "B" sought at any depth below it. If that fails, the
// whole path is tried further down, so an A without a B does not hide a later one.
Object* FindAmong(const ObjectList& objects, std::string_view path) {
  const size_t slash = path.find('/');
  for (Object* object : objects) {
    if (!object->IsActive()) continue;
    if (object->name == path) return object;
    if (slash != std::string_view::npos && object->name == path.substr(0, slash)) {
      if (Object* found = FindAmong(object->Children(), path.substr(slash + 1))) return found;
    }
    if (Object* found = FindAmong(object->Children(), path)) return found;
  }
  return nullptr;
}

// Relies on Key numbering the letters and the digits without gaps: 'c' and 'C' both give A + 2.
// Other characters except the space give None.
Key KeyFor(char32_t character) {
  const auto after = [](Key first, char32_t offset) {
    return static_cast<Key>(static_cast<char32_t>(first) + offset);
  };
  if (character >= 'a' && character <= 'z') return after(Key::A, character - 'a');
  if (character >= 'A' && character <= 'Z') return after(Key::A, character - 'A');
  if (character >= '0' && character <= '9') return after(Key::Digit0, character - '0');
  return character == ' ' ? Key::Space : Key::None;
}

// An empty piece is found in every message; the defaults of LogLines and AllowErrors depend on
// that.
bool Mentions(const LogEntry& entry, std::string_view piece) {
  return entry.message.find(piece) != std::string::npos;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  if (!(std::ofstream(path, std::ios::binary) << bytes)) ThrowFileError("write", path.string());
}

}  // namespace

AppFixture::AppFixture(IVec2 screenSize)
    : screenSize(screenSize), temporaryFolder(fs::temp_directory_path() / "kastrell-XXXXXX") {
  // The environment must be set before Start opens the window. no_proxy keeps a proxy configured
  // on the machine from taking the loopback requests.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("no_proxy", "*", 1);
  // Else SDL would turn Ctrl+C into a request to quit, which no test listens to.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  // mkdtemp replaces the six X's in place, so from here on the string holds the folder's real
  // name.
  if (!mkdtemp(temporaryFolder.data())) ThrowFileError("create", temporaryFolder);
  fs::create_directory(DataPath());
  Start();
}

AppFixture::~AppFixture() {
  // The run ends first, so that errors logged while it shuts down are checked too and the folder
  // is no longer in use when it is removed. A failed removal is ignored, as a destructor must not
  // throw.
  run.reset();
  CheckErrors();
  std::error_code ignored;
  fs::remove_all(temporaryFolder, ignored);
}

void AppFixture::Start() {
  // Cleared before the new run, which writes its own cursor and text input state into it.
  window = {};
  run = std::make_unique<Application>([this] { ProvidePlatform(); });
  app = run.get();
  RegisterScenes();
}

void AppFixture::ProvidePlatform() {
  // Subscribed first, so that messages logged while the rest is set up are kept too.
  Log::Instance().OnMessage.Subscribe(
      [this](const LogEntry& entry) { logEntries.push_back(entry); });
  // The assets are the real ones; data and pictures go to the temporary folder.
  Folders::Provide(std::make_unique<Folders>(Folders::Paths{
      temporaryFolder + "/data", Folders::Locate().assets, temporaryFolder + "/pictures"}));
  Window::Provide(std::make_unique<TestWindow>(screenSize, isLandscapeOnly, hasMouse, window));
  clipboard = &Clipboard::Provide(std::make_unique<TestClipboard>());
  browser = &Browser::Provide(std::make_unique<TestBrowser>());
  device = &Device::Provide(std::make_unique<TestDevice>());
  HttpClient::Provide(std::make_unique<LoopbackHttpClient>(blockedUrls));
}

void AppFixture::Restart() {
  // Without this, make_unique would build the new run while the old one still existed.
  run.reset();
  Start();
}

void AppFixture::LoadScene(std::string_view name) {
  SceneManager::Instance().LoadNow(name);
  Step(2);
}

void AppFixture::Resize(IVec2 size) {
  // Kept so that a later Restart opens its window at this size.
  screenSize = size;
  static_cast<TestWindow&>(Window::Instance()).Reopen(size);
  Step(2);
}

void AppFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (drawsFrames) {
      app->Frame(step);
    } else {
      app->FrameWithoutDrawing(step);
    }
  }
}

// Rounds to whole frames: 0.3 s is 18 frames, and less than half a frame is none.
void AppFixture::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / step))); }

// Tests the condition before each frame, so one that already holds costs nothing. While a request
// is under way, a frame costs a millisecond of real time and nothing from `seconds`. After 30 s of
// real time even a busy client uses up `seconds`, so a request that never ends cannot hang the
// test.
bool AppFixture::StepUntil(const std::function<bool()>& condition, float seconds) {
  using namespace std::chrono_literals;
  const auto networkDeadline = std::chrono::steady_clock::now() + 30s;
  for (float spent = 0; !condition(); Step()) {
    if (HttpClient::Instance().IsBusy() && std::chrono::steady_clock::now() < networkDeadline) {
      std::this_thread::sleep_for(1ms);
    } else if (spent + step > seconds) {
      return false;
    } else {
      spent += step;
    }
  }
  return true;
}

void AppFixture::FinishRequests() {
  // The extra frame lets the code that awaited the answer go on, and that may start another
  // request, hence the loop. A request that begins later than that frame is not waited for. On a
  // timeout the ASSERT leaves this method alone, and the caller carries on.
  do {
    ASSERT_TRUE(StepUntil([] { return !HttpClient::Instance().IsBusy(); }));
    Step();
  } while (HttpClient::Instance().IsBusy());
}

Object* AppFixture::TryFind(std::string_view name) {
  return FindAmong(World::Instance().Roots(), name);
}

Object& AppFixture::Find(std::string_view name) {
  Object* found = TryFind(name);
  if (!found) throw std::runtime_error("No active object is named " + std::string(name));
  return *found;
}

Rect AppFixture::ScreenRect(const Object& element) {
  // Brings the layout up to date, since elements may have changed after the last frame.
  Canvas::LayOutAll();
  return Ref(element.Get<UiRect>())->ScreenRect();
}

Vec2 AppFixture::ScreenPosition(const Object& object) {
  return object.Get<UiRect>() ? ScreenRect(object).Center() : ToScreen(object.transform.Position());
}

Vec2 AppFixture::ToScreen(Vec2 worldPoint) {
  return Ref(Camera::Main())->WorldToScreen(Vec3(worldPoint, 0));
}

void AppFixture::Inject(WindowEvent event) { Input::Instance().Enqueue(std::move(event)); }

// Takes at least one frame, and also handles whatever Inject queued before.
void AppFixture::Send(WindowEvent event) {
  Inject(std::move(event));
  while (Input::Instance().HasQueuedEvents()) Step();
}

// The press already happened at `from`, so the moves begin one fifteenth of the way along and the
// last lands on `to`: from 0 to 150 they go 10, 20, up to 150. At one frame each they take a
// quarter of a second.
void AppFixture::Glide(Vec2 from, Vec2 to, const std::function<void(Vec2)>& moveTo) {
  constexpr int frames = 15;
  for (int i = 1; i <= frames; ++i) moveTo(glm::mix(from, to, static_cast<float>(i) / frames));
}

void AppFixture::MoveMouse(Vec2 position) { Send(MouseMoveEvent{position}); }

void AppFixture::Press(Vec2 position, MouseButton button) {
  // The pointer arrives in an earlier frame than the press, so the target can react to the hover
  // first.
  MoveMouse(position);
  Send(MouseButtonEvent{button, true, position});
}

void AppFixture::Release(MouseButton button) {
  Send(MouseButtonEvent{button, false, Input::MousePosition()});
}

void AppFixture::Click(Vec2 position, MouseButton button) {
  Press(position, button);
  Release(button);
}

void AppFixture::Drag(Vec2 from, Vec2 to, MouseButton button) {
  Press(from, button);
  Glide(from, to, [this](Vec2 position) { MoveMouse(position); });
  Release(button);
}

void AppFixture::Wheel(Vec2 position, float notches) {
  MoveMouse(position);
  Send(WheelEvent{{0, notches}});
}

void AppFixture::SetMousePresent(bool value) { hasMouse = value; }

void AppFixture::TouchDown(Vec2 position, int finger) {
  Send(TouchEvent{finger, TouchPhase::Began, position});
}

void AppFixture::TouchMove(Vec2 position, int finger) {
  Send(TouchEvent{finger, TouchPhase::Moved, position});
}

void AppFixture::TouchUp(int finger) {
  // The finger lifts where it last was. One that is not down fails the test and sends nothing.
  const auto touch = std::ranges::find(Input::Touches(), finger, &Touch::finger);
  ASSERT_TRUE(touch != Input::Touches().end()) << "Finger " << finger << " is not down";
  Send(TouchEvent{finger, TouchPhase::Ended, touch->position});
}

void AppFixture::Tap(Vec2 position) {
  TouchDown(position);
  TouchUp();
}

void AppFixture::TouchDrag(Vec2 from, Vec2 to) {
  TouchDown(from);
  Glide(from, to, [this](Vec2 position) { TouchMove(position); });
  TouchUp();
}

void AppFixture::SecondFingerSpreads(Vec2 at) {
  TouchDown(at, 1);
  TouchMove(at + Vec2(100, 0), 1);
  TouchUp(1);
}

void AppFixture::KeyDown(Key key) { Send(KeyEvent{key, true}); }

void AppFixture::KeyUp(Key key) { Send(KeyEvent{key, false}); }

// For Ctrl+C, both keys go down in one batch, control first. Then control goes up ahead of C,
// again in one batch.
void AppFixture::PressKey(Key key, Modifiers modifiers) {
  std::vector<Key> keys;
  if (modifiers.shift) keys.push_back(Key::LeftShift);
  if (modifiers.control) keys.push_back(Key::LeftControl);
  if (modifiers.alt) keys.push_back(Key::LeftAlt);
  for (const Key modifier : keys) Inject(KeyEvent{modifier, true});
  KeyDown(key);
  for (const Key modifier : keys) Inject(KeyEvent{modifier, false});
  KeyUp(key);
}

// The text event goes out only while the window has text input on, as a real keyboard would have
// it. That is read anew for each character, so a key that opens or closes a field affects the next
// one.
void AppFixture::Type(std::string_view text) {
  for (const char32_t character : DecodeUtf8(text)) {
    Inject(KeyEvent{KeyFor(character), true});
    if (window.isTextInputOn) Inject(TextEvent{EncodeUtf8({&character, 1})});
    KeyUp(KeyFor(character));
  }
}

Bitmap AppFixture::Screenshot() {
  // Draws without stepping a frame, so the picture is current even when drawsFrames is off.
  app->Draw();
  return Graphics::Instance().CaptureScreen();
}

Color AppFixture::Pixel(Vec2 position) {
  const Bitmap screen = Screenshot();
  const IVec2 pixel = glm::floor(position);
  // Positions count from the bottom and bitmap rows from the top.
  return screen.At(pixel.x, screen.size.y - 1 - pixel.y);
}

void AppFixture::SaveScreenshot(const std::string& path) {
  WriteFile(path, EncodePng(Screenshot(), false));
}

std::vector<std::string> AppFixture::LogLines(std::string_view piece) const {
  std::vector<std::string> lines;
  for (const LogEntry& entry : logEntries) {
    if (Mentions(entry, piece)) lines.push_back(entry.message);
  }
  return lines;
}

void AppFixture::ExpectError(std::string piece) {
  // An expected error must also be allowed, or CheckErrors would report it as unexpected.
  expectedErrors.push_back(piece);
  AllowErrors(std::move(piece));
}

void AppFixture::AllowErrors(std::string piece) { allowedErrors.push_back(std::move(piece)); }

// One error crosses off every expected piece that it contains, so it can meet several
// expectations. ADD_FAILURE does not stop the loop, so all problems are reported together.
void AppFixture::CheckErrors() const {
  std::vector<std::string> missing = expectedErrors;
  for (const LogEntry& entry : logEntries) {
    if (!entry.IsError()) continue;
    const auto isMentioned = [&](const std::string& piece) { return Mentions(entry, piece); };
    std::erase_if(missing, isMentioned);
    if (std::ranges::none_of(allowedErrors, isMentioned)) {
      ADD_FAILURE() << "Unexpected error from " << entry.origin << ": " << entry.message;
    }
  }
  for (const std::string& piece : missing) ADD_FAILURE() << "No error was logged with: " << piece;
}

std::string AppFixture::DataPath(std::string_view path) const {
  // `path` must be relative: joining an absolute one would drop the data folder.
  return fs::path(temporaryFolder) / "data" / path;
}

void AppFixture::WriteDataFile(std::string_view path, std::string_view bytes) const {
  WriteFile(DataPath(path), bytes);
}

std::string AppFixture::ReadDataFile(std::string_view path) const {
  return ReadFile(DataPath(path));
}

}  // namespace kastrell
