#pragma once

namespace kastrell {

/// The on-canvas handles of a unit, as far as the model must reach them.
class ITransformHandles {
 public:
  virtual ~ITransformHandles() = default;

  virtual void UnSelect() = 0;
  virtual void RecreateSelectionBox() = 0;
  virtual void Select() = 0;
};

}  // namespace kastrell
