#pragma once

#include <string>

#include "engine/core/bitmap.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/rect.h"

namespace kastrell {

class Camera;

/// Takes a build's picture: framed to its bounds, on a transparent background.
class ObjectPreviewRenderer final : public Component {
 public:
  Ref<Camera> previewCamera;  ///< Keep it switched off: it draws on request only.
  Ref<Object> targetObject;
  int textureWidth = 512;
  int textureHeight = 512;

  /// With the name that the picture was taken under.
  Event<const std::string&, const Bitmap&> OnTexture2DReady;

  /// Shows the target as it is now. The picture is ready at the end of the frame.
  void TakePreviewImage(std::string name);

  static void FrameTarget(Camera& camera, const Object& target);
  static Rect CalculateBounds(const Object& target);
  static void SetLayerRecursively(Object& object, Layer layer);

 private:
  void OnStart() override;
  Task CapturePreviewSequence(std::string name);
};

}  // namespace kastrell
