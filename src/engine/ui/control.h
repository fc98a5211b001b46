#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"

namespace kastrell {

/// Base of what the user operates. It shows hover, pressed and disabled without touching any
/// graphic's own colour.
class Control : public Component, public PointerHandler {
 public:
  /// Shows hover and pressed. The Image of the same object unless set.
  Ref<Image> face;

  bool IsInteractable() const { return isInteractable; }
  void SetInteractable(bool value);
  /// Off for a control that stays unusable while its caption tells an outcome, which must read.
  void SetDimsWhenNotInteractable(bool value);

 protected:
  // An override must call these.
  void OnDisable() override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerPress(const PointerEvent& event) override;
  void OnPointerRelease(const PointerEvent& event) override;

 private:
  void ShowState();

  bool isInteractable = true;
  bool dimsWhenNotInteractable = true;
  bool isHovered = false;
  bool isPressed = false;
};

}  // namespace kastrell
