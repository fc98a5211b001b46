/*
 * Records each frame as a draw list and rasterizes it only when it differs from the one shown. Two
 * lists trade places, so the latest picture stays at hand for comparing and capturing.
 */
#include "engine/gfx/graphics.h"

#include <GLES3/gl3.h>

#include "engine/core/roster.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/rasterizer.h"
#include "engine/gfx/screen.h"

namespace kastrell {
namespace {

void RecordScreen(DrawList& list, const Graphics::Overlay& overlay) {
  if (const Camera* camera = Camera::Main()) {
    camera->Record(list);
  } else {
    list.Reset(Screen::Size(), Color::black);
  }
  list.background.a = 1;
  if (!overlay) return;
  Painter painter(list);
  overlay(painter);
}

}  // namespace

struct Graphics::State {
  /// Made on first use, so that a run that never draws needs no context.
  Rasterizer& GetRasterizer() { return rasterizer ? *rasterizer : rasterizer.emplace(); }

  std::optional<Rasterizer> rasterizer;
  DrawList shown;
  DrawList recorded;
  bool mustRedraw = true;
  bool isAnimated = false;
};

// The token is declared before the state and so outlives it: OpenGL objects held by the rasterizer
// can still delete their names.
Graphics::Graphics() : contextToken(std::make_shared<char>()), state(std::make_unique<State>()) {}

Graphics::~Graphics() = default;

bool Graphics::DrawFrame(const Overlay& overlay) {
  // Targets are filled first, so that the screen can show this frame's content.
  for (const Camera* camera : Roster<Camera>::All()) camera->Render();
  RecordScreen(state->recorded, overlay);

  // A list whose last drawing reported animation is drawn again once its time differs, even with
  // equal content.
  const bool hasMovedOn = state->isAnimated && state->recorded.time != state->shown.time;
  if (!state->mustRedraw && !hasMovedOn && state->recorded.HasSameContent(state->shown)) {
    return false;
  }
  std::swap(state->shown, state->recorded);
  state->isAnimated = state->GetRasterizer().Draw(state->shown);
  state->mustRedraw = false;
  return true;
}

void Graphics::ForceRedraw() { state->mustRedraw = true; }

// Draws the kept list again instead of reading the window, whose picture may be gone after
// presenting.
Bitmap Graphics::CaptureScreen() { return Rasterize(state->shown); }

Bitmap Graphics::Rasterize(const DrawList& list) {
  return state->GetRasterizer().DrawOffscreen(list);
}

void Graphics::Finish() { glFinish(); }

int Graphics::DrawCallCount() const { return static_cast<int>(state->shown.Batches().size()); }

}  // namespace kastrell
