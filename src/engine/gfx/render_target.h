#pragma once

#include <memory>

#include "engine/core/bitmap.h"

namespace kastrell {

class DrawList;

/// An offscreen picture that a camera draws into. It starts out transparent.
class RenderTarget {
 public:
  explicit RenderTarget(IVec2 size);
  ~RenderTarget();

  IVec2 Size() const { return size; }
  /// With straight alpha.
  [[nodiscard]] Bitmap ReadPixels();

  /// What was last drawn into it. The pixels are worked out only when somebody reads them.
  DrawList& Content() { return *content; }

 private:
  IVec2 size;
  std::unique_ptr<DrawList> content;
};

}  // namespace kastrell
