#pragma once

#include <compare>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/roster.h"
#include "engine/gfx/material.h"

namespace kastrell {

class DrawList;

enum class SortingLayer : std::uint8_t { Default, Markers, Handles };

/// A renderer's place in the drawing order. The greater is drawn later, so on top.
struct DrawOrder {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  std::uint64_t arrival = 0;

  auto operator<=>(const DrawOrder&) const = default;
};

/// Base of the components that cameras draw.
class Renderer : public Component, public RosterPlace {
 public:
  int sortingOrder = 0;
  SortingLayer sortingLayer = SortingLayer::Default;

  DrawOrder Order() const { return {sortingLayer, sortingOrder, arrival}; }

  /// The material in use, never null. A change to it shows on everything that shares it.
  const MaterialPtr& SharedMaterial() const { return material; }
  /// Null stands for the default material.
  void SetSharedMaterial(MaterialPtr value);
  /// The material in use, first replaced by a copy unless this renderer made it itself.
  const MaterialPtr& OwnMaterial();

  virtual Rect LocalBounds() const = 0;
  virtual Rect WorldBounds() const;

  /// Adds the renderer's triangles to a camera's list.
  virtual void Draw(DrawList& list) const = 0;

 protected:
  Renderer();

  void OnEnable() override;
  void OnDisable() override;

 private:
  MaterialPtr material = Material::Default();
  std::weak_ptr<Material> ownCopy;
  std::uint64_t arrival;
};

}  // namespace kastrell
