#pragma once

#include "engine/core/component.h"
#include "engine/platform/outside/store_updates.h"

namespace kastrell {

/// Asks the app store for a newer version and, where that is allowed, has it installed at once.
class AndroidInAppUpdateRequest final : public Component {
 private:
  void OnStart() override;

  static Task CheckForUpdate();
  static Task StartImmediateUpdate(UpdateInfo info, UpdateOptions options);
};

}  // namespace kastrell
