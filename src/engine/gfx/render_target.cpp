/*
 * Records drawing commands and rasterizes them afresh at each ReadPixels.
 */
#include "engine/gfx/render_target.h"

#include "engine/gfx/draw_list.h"
#include "engine/gfx/graphics.h"

namespace kastrell {

RenderTarget::RenderTarget(IVec2 size)
    : size(glm::max(size, 1)), content(std::make_unique<DrawList>()) {
  // The parameter hides the member; only the member has been clamped to at least 1 by 1.
  content->Reset(this->size, Color::clear);
}

RenderTarget::~RenderTarget() = default;

Bitmap RenderTarget::ReadPixels() { return Graphics::Instance().Rasterize(*content); }

}  // namespace kastrell
