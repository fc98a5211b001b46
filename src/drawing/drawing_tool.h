#pragma once

#include "engine/core/component.h"
#include "engine/core/guarded.h"
#include "engine/core/vectors.h"
#include "model/i_drawable.h"

namespace kastrell {

/// The life that the six tools share: wait for a stroke, follow it, then stay on the shape and
/// restyle it while it is selected. The press that makes the stroke is handed to it.
class DrawingTool : public Component, public IDrawable {
 public:
  bool IsDrawing = false;  ///< Waiting for a stroke, or following it.

  bool IsWaitingForStroke() const { return IsDrawing && !isStroking; }
  // The stroke, with the pointer's place in the world.
  void PressStroke(Vec3 point);
  void MoveStroke(Vec3 point);
  void FinishStroke(Vec3 point);
  /// Back to waiting, as fresh: the next press begins the shape anew.
  void CancelStroke();

  void OnEndDrawing() final;
  void SetColor(Color color) final;
  virtual void SetThickness(float /*width*/) {}

 protected:
  /// True when changes of colour and width are meant for this shape.
  bool FollowsSettings() const;

 private:
  void OnStart() final;

  virtual void BeginStroke(Vec3 point) = 0;
  virtual void ContinueStroke(Vec3 point) = 0;
  virtual void EndStroke(Vec3 /*point*/) {}
  virtual void UpdateCollider() = 0;
  virtual void OnLineWidthChange();
  virtual ErrorPrefixes Prefixes() const { return {.missing = "", .destroyed = "", .other = ""}; }

  bool isStroking = false;
};

}  // namespace kastrell
