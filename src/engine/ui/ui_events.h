#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/ui/pointer_handler.h"

namespace kastrell {

/// Finds the interface elements under the pointer and tells their handlers what it does.
class UiEvents final : public Service<UiEvents> {
 public:
  /// The elements at a screen position that take hits, the topmost first.
  static std::vector<Object*> Raycast(Vec2 position);
  static bool IsOverUi(Vec2 position) { return !Raycast(position).empty(); }
  static bool IsPointerOverUi();
  /// True from a press on the interface up to and including the frame of its release.
  static bool IsPressOnUi() { return Instance().isPressOnUi; }

  /// Once a frame, after Input has taken the window's events.
  static void Dispatch();

 private:
  void Hover(Object* element);
  void Press();
  void Drag();
  void Release(bool mayClick);

  PointerEvent event;
  std::vector<Ref<Object>> hovered;
  Ref<Object> pressed;
  Ref<Object> dragged;
  bool isPressOnUi = false;
  bool isDragging = false;
};

}  // namespace kastrell
