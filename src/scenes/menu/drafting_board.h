#pragma once

#include "engine/ui/graphic.h"

namespace kastrell {

/// The front page's backdrop: a faint grid, lit from the middle.
class DraftingBoard final : public Graphic {
 public:
  void Draw(Painter& painter, const Rect& area, float scale) override;
};

}  // namespace kastrell
