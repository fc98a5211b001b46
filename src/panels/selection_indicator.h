#pragma once

#include "engine/core/component.h"
#include "engine/core/rect.h"

namespace kastrell {

class Renderer;

/// A frame, made of its element's children, around the part whose WeaponPart::IsSelected is set.
/// The editor's own selection does not set that flag and has frames of its own.
class SelectionIndicator final : public Component {
 public:
  /// The pixels that enclose the renderer's bounds, as the main camera shows them.
  static Rect RendererBoundsInScreenSpace(const Renderer& renderer);

 private:
  void Update() override;
};

}  // namespace kastrell
