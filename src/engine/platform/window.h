#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/core/vectors.h"
#include "engine/platform/window_event.h"

namespace kastrell {

struct Bitmap;

enum class SystemCursor : std::uint8_t { Arrow, Text };

/// The application's window. Its OpenGL ES 3 context is current for as long as it exists.
class Window : public Service<Window> {
 public:
  /// What was shown is lost and has to be drawn again.
  Event<> OnExposed;

  virtual ~Window() = default;

  /// In pixels, never zero.
  virtual IVec2 Size() const = 0;
  /// Pixels to a desktop point.
  virtual float DisplayScale() const = 0;
  virtual bool HasMouse() const = 0;

  /// The input since the last call. Closing and minimising go to AppControl.
  virtual std::vector<WindowEvent> TakeEvents() = 0;
  /// Returns early when an event arrives.
  virtual void WaitForEvents(float seconds) = 0;
  virtual void Present() = 0;

  /// `hotspot` is in pixels from the picture's upper left corner.
  virtual void SetCursor(const Bitmap& picture, IVec2 hotspot) = 0;
  virtual void SetCursor(SystemCursor cursor) = 0;
  /// Text arrives, and an on-screen keyboard shows, only while this is on.
  virtual void SetTextInput(bool isOn) = 0;
};

}  // namespace kastrell
