/*
 * Keeps a graphic listed in its element's UiRect while it is enabled.
 */
#include "engine/ui/graphic.h"

namespace kastrell {

void Graphic::OnEnable() { RectOf(*this).graphics.push_back(this); }

void Graphic::OnDisable() {
  if (auto* rect = Get<UiRect>()) std::erase(rect->graphics, this);
}

}  // namespace kastrell
