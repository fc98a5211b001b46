#pragma once

#include "engine/core/component.h"

namespace kastrell {

/// Opens the build that was handed to the editor, and forgets it when the editor ends.
class LoadedBuildManager final : public Component {
 public:
  static Ref<LoadedBuildManager> Instance() { return instance; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  static inline Ref<LoadedBuildManager> instance;
};

}  // namespace kastrell
