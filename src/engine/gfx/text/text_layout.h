#pragma once

#include <limits>
#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/gfx/text/text_style.h"

namespace kastrell {

class Painter;
struct TypesetText;

/// UTF-8 text, shaped and broken into lines. All lengths are pixels. Recent layouts are cached, so
/// making the same one every frame costs a look-up, and a copy costs nothing.
class TextLayout {
 public:
  static constexpr float unlimited = std::numeric_limits<float>::infinity();

  TextLayout(std::string_view text, const TextStyle& style, float maxWidth = unlimited);

  /// The widest line by the height of all lines, rounded up. An empty text has one line, and an
  /// icon is a square of the style's size.
  Vec2 Size() const;
  int LineCount() const;

  /// Draws the text aligned between the sides of `box` and centred in its height. `zoom` stretches
  /// it without a new layout, for animations.
  void Draw(Painter& painter, const Rect& box, Color color, float zoom = 1) const;
  /// Draws the text in a box of its own Size.
  void Draw(Painter& painter, Vec2 lowerLeft, Color color) const;

  /// For a single line: how far from its left end the caret stands before a character, counted in
  /// code points. Past the last character it is the line's end.
  float CaretOffset(int character) const;
  /// For a single line: the character whose caret is nearest to `offset`.
  int CharacterAt(float offset) const;

 private:
  std::shared_ptr<const TypesetText> typeset;
  TextStyle style;
};

}  // namespace kastrell
