#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

namespace kastrell {

class Painter;

/// Something drawn in its element's rectangle, behind the element's children.
class Graphic : public Component {
 public:
  Color color = Color::white;
  bool takesHits = true;  ///< Whether the pointer stops here, even where the colour is clear.

  /// `area` is in pixels, `scale` in pixels per canvas unit.
  virtual void Draw(Painter& painter, const Rect& area, float scale) = 0;

  // The size of the content in canvas units, for a rectangle that fits it.
  virtual float PreferredWidth() { return 0; }
  virtual float PreferredHeight(float /*width*/) { return 0; }

 protected:
  // An override must call these.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kastrell
