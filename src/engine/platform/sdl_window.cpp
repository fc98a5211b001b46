/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the engine's own.
 * Construction starts the video system, then makes a hidden window and its context; Show sizes the
 * window and reveals it. After that, TakeEvents drains SDL's queue, sends quitting and minimising
 * to AppControl, raises OnExposed when a redraw is due, and returns the translated input.
 * Positions leave here in pixels with y counted from the bottom, whereas SDL counts from the top.
 */
#include "engine/platform/sdl_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <map>

#include "engine/core/bitmap.h"
#include "engine/core/guarded.h"
#include "engine/platform/app_control.h"
#include "engine/platform/display_loss.h"
#include "engine/platform/window_size.h"

namespace kastrell {
namespace {

// Call it straight after the SDL call that failed, since a further call could replace the error
// text.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

SDL_Window* OpenWindow(IVec2 size) {
  // SDL reads these attributes while it creates the window, so they have to be set before that.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_Window* window = SDL_CreateWindow(
      "Kastrell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) Fail("No window with OpenGL ES 3 could be opened");
  return window;
}

/// Borrows the bitmap's pixels, which SDL only reads.
auto SurfaceOf(const Bitmap& bitmap) {
  // The last size is the length of a row in bytes, four for each pixel: a picture 100 wide has
  // rows of 400. The bitmap has to outlive the surface.
  return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()),
                                         bitmap.size.x, bitmap.size.y, 32, bitmap.size.x * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
}

// Relies on the letters, and likewise the digits, standing in unbroken order in Key: SDLK_c is 2
// after SDLK_a and so gives Key::A + 2.
Key KeyAfter(Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); }

Key ToKey(const SDL_Keysym& key) {
  static const std::map<SDL_Keycode, Key> named = {
      {SDLK_SPACE, Key::Space},
      {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter},
      {SDLK_ESCAPE, Key::Escape},
      {SDLK_TAB, Key::Tab},
      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_DELETE, Key::Delete},
      {SDLK_INSERT, Key::Insert},
      {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},
      {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},
      {SDLK_HOME, Key::Home},
      {SDLK_END, Key::End},
      {SDLK_PAGEUP, Key::PageUp},
      {SDLK_PAGEDOWN, Key::PageDown},
      {SDLK_LSHIFT, Key::LeftShift},
      {SDLK_RSHIFT, Key::RightShift},
      {SDLK_LCTRL, Key::LeftControl},
      {SDLK_RCTRL, Key::RightControl},
      {SDLK_LALT, Key::LeftAlt},
      {SDLK_RALT, Key::RightAlt},
  };
  if (const auto found = named.find(key.sym); found != named.end()) return found->second;
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return KeyAfter(Key::A, key.sym - SDLK_a);
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return KeyAfter(Key::Digit0, key.sym - SDLK_0);
  // Shortcuts must also work on layouts without Latin letters.
  if (key.sym > 127 && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    // On a Russian layout, the key in the place of Q sends a Cyrillic letter above 127. Its
    // scancode is 16 after A, which gives Key::Q.
    return KeyAfter(Key::A, key.scancode - SDL_SCANCODE_A);
  }
  return Key::None;
}

std::optional<MouseButton> ToMouseButton(int button) {
  if (button == SDL_BUTTON_LEFT) return MouseButton::Left;
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  // Further buttons, such as those on the side of a mouse, yield no event.
  return {};
}

std::optional<WindowEvent> ToTouch(const SDL_TouchFingerEvent& event, TouchPhase phase, Vec2 size) {
  // Fingers on a touchpad do not point at the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return {};
  // SDL gives finger positions as fractions of the window from its upper left corner. In a window
  // of 800 by 600, (0.25, 0.25) becomes (200, 450).
  return TouchEvent{event.fingerId, phase, Vec2(event.x, 1 - event.y) * size};
}

}  // namespace

SdlWindow::VideoSystem::VideoSystem(bool isLandscapeOnly) {
  // Read when a window is made; an empty list allows every orientation.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, isLandscapeOnly ? "LandscapeLeft LandscapeRight" : "");
  // Otherwise SDL would also report each touch as a mouse event, and it would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window into focus also arrives as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");

  // SDL falls back on a window that nobody can see, which is only right when asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    // The destructor does not run when the constructor throws, so SDL is shut down here.
    SDL_Quit();
    throw std::runtime_error("There is no display");
  }
  if (driver == "x11") EndOnDisplayLoss();
}

SdlWindow::VideoSystem::~VideoSystem() { SDL_Quit(); }

void SdlWindow::Releaser::operator()(SDL_Window* handle) const { SDL_DestroyWindow(handle); }
void SdlWindow::Releaser::operator()(SDL_Cursor* handle) const { SDL_FreeCursor(handle); }
void SdlWindow::Releaser::operator()(void* glContext) const { SDL_GL_DeleteContext(glContext); }

// The members are built in the order of their declaration and released in reverse: cursor, context
// and window all go before SDL_Quit. This also holds when the missing context throws below.
SdlWindow::SdlWindow(IVec2 size, bool isLandscapeOnly)
    : video(isLandscapeOnly),
      window(OpenWindow(size)),
      context(SDL_GL_CreateContext(window.get())) {
  if (!context) Fail("OpenGL ES 3 is not available");
  SDL_GL_SetSwapInterval(1);
  // SDL can start with text input on, but text is to arrive only after SetTextInput(true).
  SDL_StopTextInput();
}

std::string SdlWindow::AllowedOrientations() {
  const char* orientations = SDL_GetHint(SDL_HINT_ORIENTATIONS);
  return orientations ? orientations : "";
}

void SdlWindow::Show(const Bitmap& icon) {
  SDL_SetWindowIcon(window.get(), SurfaceOf(icon).get());
  SDL_SetWindowMinimumSize(window.get(), smallestWindowSize.x, smallestWindowSize.y);
  SDL_Rect desktop;
  // If the bounds cannot be read, the window keeps the size it was created with.
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window.get()), &desktop) == 0) {
    const IVec2 size = OpeningWindowSize({desktop.w, desktop.h});
    SDL_SetWindowSize(window.get(), size.x, size.y);
    SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  // Comes last, so that the change of size and place is not seen.
  SDL_ShowWindow(window.get());
}

void SdlWindow::Reopen(IVec2 size) {
  // The old window lives until the end of this function, so the context moves to the new one
  // before the old is destroyed. If OpenWindow throws, the old window stays in use.
  const auto old = std::exchange(window, {OpenWindow(size), {}});
  if (SDL_GL_MakeCurrent(window.get(), context.get()) != 0)
    Fail("The window could not be reopened");
  OnExposed.Raise();
}

IVec2 SdlWindow::Size() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  // A drawable size of 0 by 0 becomes 1 by 1, so callers can divide by it.
  return glm::max(size, IVec2(1));
}

float SdlWindow::DisplayScale() const {
  int width = 0;
  SDL_GetWindowSize(window.get(), &width, nullptr);
  // 1600 pixels across 800 points give 2.
  return static_cast<float>(Size().x) / static_cast<float>(std::max(width, 1));
}

std::vector<WindowEvent> SdlWindow::TakeEvents() {
  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) AppControl::Quit();
    if (event.type == SDL_WINDOWEVENT) HandleWindowChange(event.window.event);
    // A window event can take both paths: losing the focus goes through HandleWindowChange and is
    // also returned as input.
    if (auto translated = Translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

std::optional<WindowEvent> SdlWindow::Translate(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return MouseMoveEvent{ToPixels(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ToMouseButton(event.button.button)) {
        return MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN,
                                ToPixels(event.button.x, event.button.y)};
      }
      return {};
    case SDL_MOUSEWHEEL:
      return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Keys without a counterpart are still reported, as Key::None, and a held key repeats as
      // further presses.
      return KeyEvent{ToKey(event.key.keysym), event.type == SDL_KEYDOWN};
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_FINGERDOWN:
      return ToTouch(event.tfinger, TouchPhase::Began, Size());
    case SDL_FINGERMOTION:
      return ToTouch(event.tfinger, TouchPhase::Moved, Size());
    case SDL_FINGERUP:
      return ToTouch(event.tfinger, TouchPhase::Ended, Size());
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLostEvent{};
      return {};
    default:
      return {};
  }
}

void SdlWindow::HandleWindowChange(int change) {
  if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED) {
    OnExposed.Raise();
  }
  const bool isMinimisedNow = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
  // The exchange stores the new state and yields the old one, so OnPause is raised only on a
  // change, however many window events arrive.
  if (std::exchange(isMinimised, isMinimisedNow) != isMinimisedNow) {
    Guarded([this] { AppControl::Instance().OnPause.Raise(isMinimised); });
  }
}

Vec2 SdlWindow::ToPixels(int x, int y) const {
  // The half aims at the middle of the point. At scale 2 in a window 1200 pixels high, (10, 20)
  // becomes (21, 41) from the top and so (21, 1159).
  const Vec2 fromTop = (Vec2(x, y) + 0.5f) * DisplayScale();
  return {fromTop.x, static_cast<float>(Size().y) - fromTop.y};
}

void SdlWindow::WaitForEvents(float seconds) {
  // With a null event SDL leaves what arrived in the queue, where TakeEvents finds it. Parts of a
  // millisecond are cut off, so 0.0005 does not wait at all.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window.get()); }

void SdlWindow::SetCursor(const Bitmap& picture, IVec2 hotspot) {
  UseCursor(SDL_CreateColorCursor(SurfaceOf(picture).get(), hotspot.x, hotspot.y));
}

void SdlWindow::SetCursor(SystemCursor shape) {
  UseCursor(SDL_CreateSystemCursor(shape == SystemCursor::Text ? SDL_SYSTEM_CURSOR_IBEAM
                                                               : SDL_SYSTEM_CURSOR_ARROW));
}

void SdlWindow::UseCursor(SDL_Cursor* created) {
  // When no cursor could be made, the present one stays.
  if (!created) return;
  // The new cursor is set before reset frees the old one, which is then no longer in use.
  SDL_SetCursor(created);
  cursor.reset(created);
}

void SdlWindow::SetTextInput(bool isOn) {
  if (isOn) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace kastrell
