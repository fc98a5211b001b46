#pragma once

#include "engine/ui/toggle.h"

namespace kastrell {

/// Keeps at most one of its toggles on. The one going off notifies before the one going on.
class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff = false;  ///< Whether a click may switch off the one that is on.

  void Add(Toggle& toggle) {
    toggles.emplace_back(toggle);
    toggle.group = this;
  }

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> toggles;
};

}  // namespace kastrell
