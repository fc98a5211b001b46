#pragma once

#include <string>

#include "engine/gfx/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/tones.h"

namespace kastrell {

/// Draws the content of an input field, scrolled so that the caret is in view.
class InputText final : public Graphic {
 public:
  struct Content {
    std::string text;
    std::string placeholder;
    TextStyle style;
    bool isFocused = false;
    bool showsCaret = false;
    int caret = 0;
    int selectionAnchor = 0;
  };

  Content content;
  Color selectionColor = tones::textSelection;

  /// The caret position nearest to a screen position.
  int CharacterAt(Vec2 position);
  void Draw(Painter& painter, const Rect& area, float scale) override;

 private:
  /// Scrolls as little as it takes, and returns the screen x at which the text begins.
  float PlaceText(const TextLayout& layout, const Rect& area);
  TextLayout WholeLine(float scale) const;
  void DrawEditing(Painter& painter, const Rect& area, float scale);

  float scroll = 0;  ///< Pixels.
};

}  // namespace kastrell
