#pragma once

#include <variant>

#include "engine/ui/ui_rect.h"

namespace kastrell {

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr Padding(float all = 0) : Padding(all, all) {}
  constexpr Padding(float x, float y) : Padding(x, y, x, y) {}
  constexpr Padding(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Start is left or top. Stretch leaves a child with a size of its own as it is.
enum class Align : std::uint8_t { Start, Center, End, Stretch };

/// Left to right.
struct Row {
  float gap = 0;
  Padding padding{};
  Align align = Align::Center;   ///< Across.
  Align justify = Align::Start;  ///< Along.
};

/// Top to bottom.
struct Column {
  float gap = 0;
  Padding padding{};
  Align align = Align::Stretch;  ///< Across.
  Align justify = Align::Start;  ///< Along.
};

/// Equal cells in reading order, widened to fill each line.
struct Grid {
  Vec2 cell{100};
  float gap = 0;
  Padding padding{};
  int columns = 0;  ///< 0 for as many as fit.
};

using Arrangement = std::variant<Row, Column, Grid>;

/// Places the active children of its element in sibling order. Give the rows of a long list a
/// height: those out of view then cost next to nothing.
class UiLayout final : public Component {
 public:
  explicit UiLayout(const Arrangement& arrangement) : arrangement(arrangement) {}

  Arrangement arrangement;
};

}  // namespace kastrell
