#pragma once

#include "drawing/stroke.h"
#include "engine/core/component.h"
#include "engine/core/guarded.h"
#include "model/i_drawable.h"

namespace kastrell {

/// The life that the six tools share: wait for a press, follow one stroke, then stay on the shape
/// and restyle it while it is selected.
class DrawingTool : public Component, public IDrawable {
 public:
  bool IsDrawing = false;  ///< Waiting for a stroke, or following it.

  void OnEndDrawing() final;
  void SetColor(Color color) final;
  virtual void SetThickness(float /*width*/) {}

 protected:
  /// True when changes of colour and width are meant for this shape.
  bool FollowsSettings() const;

 private:
  void OnStart() final;
  void Update() final;

  virtual void BeginStroke(Vec3 point) = 0;
  virtual void ContinueStroke(Vec3 point) = 0;
  virtual void EndStroke(Vec3 /*point*/) {}
  virtual void UpdateCollider() = 0;
  virtual void OnLineWidthChange();
  virtual ErrorPrefixes Prefixes() const { return {.missing = "", .destroyed = "", .other = ""}; }

  void FollowStroke();

  Stroke stroke;
};

}  // namespace kastrell
