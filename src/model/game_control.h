#pragma once

#include "engine/core/component.h"

namespace kastrell {

/// Applies the settings when the editor starts, and empties selection and registry when it ends.
class GameControl final : public Component {
 public:
  static GameControl* Instance() { return instance.Get(); }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  static inline Ref<GameControl> instance;
};

}  // namespace kastrell
