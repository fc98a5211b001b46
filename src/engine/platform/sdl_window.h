#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/window.h"

struct SDL_Cursor;
union SDL_Event;
struct SDL_Window;

namespace kastrell {

/// The window on SDL.
class SdlWindow : public Window {
 public:
  /// Throws std::runtime_error without a display or without OpenGL ES 3. A landscape-only window
  /// is never turned upright on a phone or tablet.
  explicit SdlWindow(IVec2 size, bool isLandscapeOnly = false);

  /// The orientations that the platform was asked to allow, as SDL names them; empty for all.
  static std::string AllowedOrientations();

  /// Sizes the window to the display (`OpeningWindowSize`), centres it and shows it.
  void Show(const Bitmap& icon);

  IVec2 Size() const override;
  float DisplayScale() const override;
  bool HasMouse() const override { return true; }
  std::vector<WindowEvent> TakeEvents() override;
  void WaitForEvents(float seconds) override;
  void Present() override;
  void SetCursor(const Bitmap& picture, IVec2 hotspot) override;
  void SetCursor(SystemCursor shape) override;
  void SetTextInput(bool isOn) override;

 protected:
  /// Moves the context to a new window. An offscreen window cannot change its size otherwise.
  void Reopen(IVec2 size);

 private:
  struct VideoSystem {
    explicit VideoSystem(bool isLandscapeOnly);
    ~VideoSystem();
  };
  struct Releaser {
    void operator()(SDL_Window* handle) const;
    void operator()(SDL_Cursor* handle) const;
    void operator()(void* glContext) const;
  };

  std::optional<WindowEvent> Translate(const SDL_Event& event) const;
  void HandleWindowChange(int change);
  void UseCursor(SDL_Cursor* created);
  Vec2 ToPixels(int x, int y) const;

  VideoSystem video;
  std::unique_ptr<SDL_Window, Releaser> window;
  std::unique_ptr<void, Releaser> context;
  std::unique_ptr<SDL_Cursor, Releaser> cursor;
  bool isMinimised = false;
};

}  // namespace kastrell
