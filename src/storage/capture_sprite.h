#pragma once

#include "engine/core/component.h"
#include "storage/save_build_manager.h"

namespace kastrell {

/// Hands the camera that takes an upload's picture to the SaveBuildManager.
class CaptureSprite final : public Component {
 public:
  Ref<Camera> renderCamera;  ///< Keep it switched off: it draws on request only.

 private:
  void OnStart() override { SaveBuildManager::Instance().renderCamera = renderCamera; }
};

}  // namespace kastrell
