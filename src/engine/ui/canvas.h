#pragma once

#include "engine/core/roster.h"
#include "engine/ui/ui_rect.h"

namespace kastrell {

class Painter;

/// The root of an interface tree. It covers the screen.
class Canvas final : public Component, public RosterPlace {
 public:
  int sortOrder = 0;  ///< Higher is in front.
  /// The canvas is scaled to be as large as this fits on the screen. Zero for one pixel a unit.
  Vec2 referenceSize{0};
  /// It is not scaled below one pixel a unit for as long as this much still fits.
  Vec2 minimumSize{0};

  /// Pixels per canvas unit.
  float ScaleFactor() const;

  // The interface's steps of a frame, for all running canvases.
  static void LayOutAll();
  static void DrawAll(Painter& painter);
  static std::vector<Canvas*> BackToFront();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kastrell
