/*
 * Draws a ribbon for each press and hands the finished part over. Update takes one phase a frame:
 * a press makes an object from the template, held frames extend its ribbon, and the release ends
 * it. FreeDrawMesh takes its phases from the same stroke, so a phase it consumes never reaches
 * Update.
 */
#include "drawing/variants/draw_mesh.h"

#include "engine/core/log.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/input/box_collider.h"
#include "model/part_functions.h"
#include "model/selection_manager.h"

namespace kastrell {

void DrawMesh::OnEndDrawing() {
  Log::Info(" DRAWING ENDED FOR DRAWMESH ");
  IsDrawing = false;
  // Update ends the ribbon before it calls this, so the fit takes in the last point too.
  lastMeshObject->GetOrAdd<BoxCollider>().FitToRenderer();
  PartFunctions::Instance().DrawnShapePlaced(lastMeshObject.Get(),
                                             lastMeshObject->Get<SelectableUnit>());
  OnDrawingEnd.Raise();
}

void DrawMesh::DisableSelectionDragBox() { SelectionManager::Instance().DoSelectionBox = false; }

void DrawMesh::EnableSelectionDragBox() { SelectionManager::Instance().DoSelectionBox = true; }

void DrawMesh::FreeDrawMesh() {
  const Stroke::Phase phase = stroke.Advance();
  if (phase == Stroke::Phase::Pressed) {
    Log::Info(" MOUSE CLICK !! ");
    Begin(Owner());
  } else if (phase == Stroke::Phase::Held) {
    Log::Info(" MOUSE HELD DOWN ");
    ribbon.Extend(PointerWorldPoint(), lineThickness);
  }
}

void DrawMesh::Update() {
  const Stroke::Phase phase = stroke.Advance();
  if (phase == Stroke::Phase::Pressed) {
    DisableSelectionDragBox();
    Begin(meshTemplate.Instantiate());
    Log::Info(" MESH CREATED: " + lastMeshObject->name);
  } else if (phase == Stroke::Phase::Held && lastMeshObject) {
    ribbon.Extend(PointerWorldPoint(), lineThickness);
  } else if (phase == Stroke::Phase::Released && lastMeshObject) {
    Log::Info(" MOUSE UP! ");
    ribbon.End(PointerWorldPoint());
    OnEndDrawing();
    EnableSelectionDragBox();
  }
}

void DrawMesh::Begin(Object& target) {
  lastMeshObject = target;
  // Comes before the renderer is fetched, because it adds the MeshRenderer when the target has
  // none.
  ribbon.Begin(target, PointerWorldPoint());
  auto& renderer = *target.Get<MeshRenderer>();
  // Counts up from the last order, so after SetSortingOrder(5) the next strokes get 6 and 7.
  renderer.sortingOrder = ++lastSortingOrder;
  renderer.SetSharedMaterial(drawMeshMaterial);
  renderer.OwnMaterial()->color = lineColor;
}

}  // namespace kastrell
