#pragma once

namespace kastrell {

/// The on-canvas handles of a unit, as far as the model must reach them.
class ITransformHandles {
 public:
  ITransformHandles() { ++live; }
  ITransformHandles(const ITransformHandles&) = delete;
  ITransformHandles& operator=(const ITransformHandles&) = delete;
  virtual ~ITransformHandles() { --live; }

  /// Whether any unit has handles: a step over a big selection asks once rather than each unit.
  static bool AnyExist() { return live > 0; }

  virtual void UnSelect() = 0;
  virtual void RecreateSelectionBox() = 0;
  virtual void Select() = 0;

 private:
  static inline int live = 0;
};

}  // namespace kastrell
