#include "drawing/drawing_tool.h"

#include "drawing/drawing_settings.h"
#include "engine/gfx/renderer.h"
#include "engine/input/collider.h"
#include "model/selection_manager.h"

namespace kastrell {

void DrawingTool::OnEndDrawing() {
  IsDrawing = false;
  Get<Renderer>()->sortingLayer = SortingLayer::Default;
  Get<Collider>()->SetEnabled(true);
  UpdateCollider();
  OnDrawingEnd.Raise();
}

void DrawingTool::SetColor(Color color) { Get<SelectableUnit>()->SetTint(color); }

bool DrawingTool::FollowsSettings() const {
  return IsDrawing || SelectionManager::Instance().IsSelected(Get<SelectableUnit>());
}

void DrawingTool::OnStart() {
  if (IsDrawing) {
    // There is nothing to see or to click before the stroke.
    Get<Renderer>()->SetEnabled(false);
    Get<Collider>()->SetEnabled(false);
  }
  DrawingSettings& settings = DrawingSettings::Instance();
  settings.OnLineWidthChange.Subscribe(*this, &DrawingTool::OnLineWidthChange);
  settings.OnDrawingColorChange.Subscribe(*this, [this, &settings] {
    if (FollowsSettings()) SetColor(settings.DrawingColor());
  });
}

void DrawingTool::Update() {
  if (IsDrawing) Guarded(Prefixes(), [this] { FollowStroke(); });
}

void DrawingTool::OnLineWidthChange() {
  if (FollowsSettings()) SetThickness(DrawingSettings::Instance().LineWidth());
}

void DrawingTool::FollowStroke() {
  switch (stroke.Advance()) {
    case Stroke::Phase::None:
      break;
    case Stroke::Phase::Pressed:
      Get<Renderer>()->SetEnabled(true);
      Get<Renderer>()->sortingLayer = SortingLayer::Markers;  // Above the parts, where it will end.
      SetColor(DrawingSettings::Instance().DrawingColor());
      SetThickness(DrawingSettings::Instance().LineWidth());
      BeginStroke(Stroke::Pointer());
      break;
    case Stroke::Phase::Held:
      ContinueStroke(Stroke::Pointer());
      break;
    case Stroke::Phase::Released:
      EndStroke(Stroke::Pointer());
      OnEndDrawing();
      break;
    case Stroke::Phase::Dropped:
      // Back to waiting, as fresh: the next press begins the shape anew.
      Get<Renderer>()->SetEnabled(false);
      GetTransform().SetLocalScale(Vec3(1));
      break;
  }
}

}  // namespace kastrell
