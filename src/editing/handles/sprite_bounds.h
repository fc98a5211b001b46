#pragma once

#include <vector>

#include "engine/core/component.h"

namespace kastrell {

class Corner;
class Interactor;
class Line;
class Rotator;

/// The box around a part, turned as the part is, with its handles. A `side` names a place on it:
/// each axis is -1 for left or bottom, 0 for the middle and 1 for right or top.
class SpriteBounds final : public Component {
 public:
  /// Anything thinner counts as having no width or height.
  static constexpr float thinnest = 1e-4f;

  std::vector<Ref<Line>> lines;
  std::vector<Ref<Corner>> corners;
  Ref<Object> rotationParent;  ///< Holds the rotator and its stem at the top edge's centre.
  Ref<Rotator> rotator;
  Ref<Interactor> interactor;

  /// Lays out, colours and orders the box for the interactor's part.
  void SetBounds();
  void SetSortingOrder() const;
  /// In the selected colours, or in the hover colour while its unit is not selected.
  void SetLooks() const;
  /// Sizes the handles by the controller's settings, each of which is multiplied by `k`.
  void SetHandleScale(float k) const;

  /// Negative on an axis on which the box is inside out.
  Vec2 Size() const { return topRight - bottomLeft; }
  Vec2 WorldPoint(Vec2 side) const;
  Vec2 ToBoxAxes(Vec2 worldVector) const;
  Vec2 ToWorldAxes(Vec2 boxVector) const;
  /// True for the object of one of its edges or corners.
  bool IsResizeHandle(const Object* object) const;

  /// Moves an edge or a corner, and the part with it. A step that would leave the box without
  /// width or height is refused, and so is every step on a part that cannot be resized.
  bool MoveSide(Vec2 side, Vec2 worldOffset);

 private:
  void OnWake() override;
  void PlaceHandles() const;
  Vec3 LocalPoint(Vec2 side) const;

  Vec2 bottomLeft{0};
  Vec2 topRight{0};
  int maxLayer = 0;
};

}  // namespace kastrell
