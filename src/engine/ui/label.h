#pragma once

#include <string>

#include "engine/gfx/text/icon.h"
#include "engine/gfx/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace kastrell {

/// Text or an icon, centred in the height of its rectangle.
class Label final : public Graphic {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {});
  Label(Icon icon, float size);

  TextStyle style;  ///< Its size is in canvas units.

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  void SetIcon(Icon icon);

  void Draw(Painter& painter, const Rect& area, float scale) override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 private:
  float CanvasScale() const;
  TextLayout LayOut(float pixelWidth) const;

  std::string text;
};

}  // namespace kastrell
