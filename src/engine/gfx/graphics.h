#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/bitmap.h"
#include "engine/core/service.h"

namespace kastrell {

class DrawList;
class Painter;

/// Draws the frames. It needs a current OpenGL ES 3 context from its first drawing to its end, so
/// the window must be provided before it.
class Graphics final : public Service<Graphics> {
 public:
  using Overlay = std::function<void(Painter&)>;

  Graphics();
  ~Graphics();

  /// Draws the cameras, then the overlay. False when the screen would look as it already does:
  /// nothing was drawn then, and nothing must be presented.
  bool DrawFrame(const Overlay& overlay = {});
  /// Has the next frame drawn in any case, for when the window has lost its picture.
  void ForceRedraw();

  /// The latest frame, opaque, whether it was skipped, drawn or already presented.
  [[nodiscard]] Bitmap CaptureScreen();
  /// Draws `list` offscreen. The result has straight alpha.
  [[nodiscard]] Bitmap Rasterize(const DrawList& list);
  /// Waits until the graphics card has done all it was given.
  void Finish();

  /// How many draw calls the latest frame takes.
  int DrawCallCount() const;

  /// Expires when the OpenGL objects made so far must no longer be touched.
  std::weak_ptr<const void> ContextToken() const { return contextToken; }

 private:
  struct State;

  std::shared_ptr<const void> contextToken;
  std::unique_ptr<State> state;
};

}  // namespace kastrell
