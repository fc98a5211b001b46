#pragma once

#include "drawing/ribbon.h"
#include "drawing/stroke.h"
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "engine/gfx/material.h"
#include "model/i_drawable.h"

namespace kastrell {

/// A free-hand tool that needs no manager: every stroke makes a new part from `meshTemplate`.
class DrawMesh final : public Component, public IDrawable {
 public:
  MaterialPtr drawMeshMaterial = Material::Default();
  Template meshTemplate;
  bool IsDrawing = false;

  static DrawMesh* Instance() { return instance.Get(); }

  void OnEndDrawing() override;
  void SetColor(Color color) override { lineColor = color; }
  void SetThickness(float width) { lineThickness = width; }
  void SetSortingOrder(int order) { lastSortingOrder = order; }
  Object* GetMeshObject() const { return lastMeshObject.Get(); }
  void SetMeshObject(Object* object) { lastMeshObject = object; }
  static void DisableSelectionDragBox();
  static void EnableSelectionDragBox();

  /// In place of the frame's own handling: draws the stroke on this component's object.
  void FreeDrawMesh();

 private:
  void OnWake() override { instance = this; }
  void Update() override;
  void Begin(Object& target);

  static inline Ref<DrawMesh> instance;

  Stroke stroke{*this};
  Ribbon ribbon;
  Ref<Object> lastMeshObject;
  int lastSortingOrder = 0;
  float lineThickness = 1;
  Color lineColor{0, 1, 0, 1};
};

}  // namespace kastrell
