/*
 * Photographs the target object with a camera of its own. A capture moves the target to the
 * preview layer, frames and renders it, and moves it back, all before the first wait; at the end
 * of the frame the pixels go out through OnTexture2DReady, which OnStart connects to the
 * SaveBuildManager.
 */
#include "storage/object_preview_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/render_target.h"
#include "engine/gfx/renderer.h"
#include "model/constants.h"
#include "storage/save_build_manager.h"

namespace kastrell {
namespace {

/// Keeps the view of an empty build from collapsing.
constexpr float minCameraSize = 0.01f;

/// Markers and handles hang under the parts, but are not part of the build.
bool IsEditingAid(const Renderer* renderer) {
  return renderer && renderer->sortingLayer != SortingLayer::Default;
}

}  // namespace

void ObjectPreviewRenderer::TakePreviewImage(std::string name) {
  if (previewCamera && targetObject) StartTask(CapturePreviewSequence(std::move(name)));
}

void ObjectPreviewRenderer::FrameTarget(Camera& camera, const Object& target) {
  const Rect box = CalculateBounds(target);
  Transform& transform = camera.GetTransform();
  transform.SetPosition(Vec3(box.Center(), transform.Position().z));
  // The orthographic size is half the height of the view, so the width is divided by the aspect
  // first. A box 8 wide and 2 high at an aspect of 2 gives max(1, 2, 0.01) = 2.
  camera.orthographicSize =
      std::max({box.Size().y / 2, box.Size().x / camera.Aspect() / 2, minCameraSize});
}

Rect ObjectPreviewRenderer::CalculateBounds(const Object& target) {
  auto renderers = target.GetAllInTree<Renderer>();
  std::erase_if(renderers, IsEditingAid);
  if (renderers.empty()) {
    Log::Info("The preview's target has no renderers");
    return Rect::Around(target.transform.Position(), Vec2(0));
  }
  // Starts from a real box, as an empty one at the origin would stretch the frame to there.
  Rect box = renderers.front()->WorldBounds();
  for (const Renderer* renderer : renderers) box = box.Including(renderer->WorldBounds());
  return box;
}

void ObjectPreviewRenderer::SetLayerRecursively(Object& object, Layer layer) {
  // An editing aid keeps its layer, which hides it from the preview camera, but its children are
  // still visited.
  if (!IsEditingAid(object.Get<Renderer>())) object.layer = layer;
  for (Object* child : object.Children()) SetLayerRecursively(*child, layer);
}

void ObjectPreviewRenderer::OnStart() {
  if (!previewCamera || !targetObject) return;
  // The camera sees this layer alone, so the rest of the scene stays out of the picture.
  previewCamera->layerMask = MaskOf(LayerByName(Constants::PreviewLayerName));
  previewCamera->backgroundColor = Color::clear;
  SaveBuildManager::Instance().objectPreview = this;
  OnTexture2DReady.Subscribe(SaveBuildManager::OnScreenshotCaptured);
}

Task ObjectPreviewRenderer::CapturePreviewSequence(std::string name) {
  // A target for each capture, so that two in one frame do not share a picture.
  const auto target = std::make_shared<RenderTarget>(IVec2(textureWidth, textureHeight));
  previewCamera->target = target;
  SetLayerRecursively(*targetObject, LayerByName(Constants::PreviewLayerName));
  FrameTarget(*previewCamera, *targetObject);
  previewCamera->Render();
  // The former layers are not remembered: whatever was moved ends on the default layer.
  SetLayerRecursively(*targetObject, LayerByName(Constants::DefaultLayerName));

  co_await EndOfFrame();
  OnTexture2DReady.Raise(name, target->ReadPixels());
}

}  // namespace kastrell
