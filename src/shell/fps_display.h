#pragma once

#include "engine/core/component.h"

namespace kastrell {

class Label;

/// Shows the frames per second while the setting for it is on.
class FPSDisplay final : public Component {
 public:
  Ref<Object> FPSTextObject;  ///< Switched with the setting, so not this component's own object.
  Ref<Label> FpsText;

 private:
  static constexpr float pollingTime = 1;  ///< Seconds of one measurement.

  void OnWake() override;
  void Update() override;
  void OnShowFPSOn();
  void OnShowFPSOff();

  float time = 0;
  int frameCount = 0;
  bool showFPS = false;
};

}  // namespace kastrell
