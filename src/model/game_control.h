#pragma once

#include "engine/core/component.h"
#include "engine/core/template.h"

namespace kastrell {

/// Applies the settings when the editor starts, and empties selection and registry when it ends.
class GameControl final : public Component {
 public:
  /// Every unit's selection indicator. Its children's images take the selection colour.
  Template GreenSelectionBox;

  static GameControl* Instance() { return instance.Get(); }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  static inline Ref<GameControl> instance;
};

}  // namespace kastrell
