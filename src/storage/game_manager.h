#pragma once

#include <optional>
#include <string>

#include "engine/core/service.h"

namespace kastrell {

/// Carries the chosen build from the saved-builds screen to the editor.
class GameManager final : public Service<GameManager> {
 public:
  std::optional<std::string> SaveFileToLoad;  ///< Stays set while the editor runs.

  static void InitGame() { Instance().SaveFileToLoad.reset(); }
};

}  // namespace kastrell
