#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace kastrell {

void Toggle::Press() {
  const bool mustStayOn = isOn && group && !group->allowSwitchOff;
  if (IsInteractable() && !mustStayOn) SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
  if (std::exchange(isOn, value) == value) return;
  OnShow.Raise(value);
  if (value && group) {
    for (const auto& other : std::vector(group->toggles)) {
      if (other && other != this) other->Set(false, notify);
    }
  }
  // The other's handler may have switched this one again, and has then said so.
  if (notify && isOn == value) OnValueChanged.Raise(value);
}

}  // namespace kastrell
