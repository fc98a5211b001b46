#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "model/catalogue/weapon_part_so.h"

namespace kastrell {

class Camera;

/// Glides the camera, when a placed part or preset lands partly out of view or under a panel,
/// until the whole of it shows in the free part of the canvas.
class PlacementFraming final : public Component {
 public:
  enum class Side : std::uint8_t { Left, Right, Top, Bottom };
  /// A panel that hides the canvas from its side of `area` inwards, while it is shown.
  struct Obstacle {
    Ref<Object> panel;
    Side side = Side::Left;
  };

  Ref<Camera> camera;
  Ref<Object> area;  ///< The interface element over which the canvas shows.
  std::vector<Obstacle> obstacles;
  float margin = 16;  ///< Pixels kept clear around what was placed.

  /// Does nothing for what is already in view.
  void Frame(const WeaponPartSO& entry) const;

 private:
  Rect FreeArea() const;
};

}  // namespace kastrell
