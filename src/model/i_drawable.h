#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/event.h"

namespace kastrell {

/// A drawing tool. It stays on its finished shape, which is how a drawn shape is recognised.
class IDrawable {
 public:
  Event<> OnDrawingEnd;

  virtual ~IDrawable() = default;

  /// Finishes the shape and raises OnDrawingEnd.
  virtual void OnEndDrawing() = 0;
  virtual void SetColor(Color color) = 0;
  /// The width that a shape keeps of its own rather than in its renderer: a free-hand stroke's.
  [[nodiscard]] virtual std::optional<float> KeptWidth() const { return std::nullopt; }
  virtual void KeepWidth(float /*width*/) {}
};

}  // namespace kastrell
