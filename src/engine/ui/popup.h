#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/roster.h"
#include "engine/ui/tones.h"
#include "engine/ui/ui_rect.h"

namespace kastrell {

/// Makes its element a pop-up: it grows in over a backdrop that blocks the pointer, and fades out
/// before it is destroyed.
class Popup final : public Component, public RosterPlace {
 public:
  static constexpr float animationSeconds = 0.12f;

  Color backgroundColor = tones::backdrop;  ///< Of the backdrop. Set before Open.
  Event<> OnClosing;

  /// Call once it is under a canvas.
  void Open();
  /// From here on it takes no input. Closing twice is harmless.
  void Close();
  bool IsClosing() const { return isClosing; }
  /// True while any pop-up is open and not closing.
  static bool IsAnyOpen();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void Show();

  Ref<Object> backdrop;
  float shown = 1;
  bool isClosing = false;
};

}  // namespace kastrell
