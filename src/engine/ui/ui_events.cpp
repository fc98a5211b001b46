/*
 * Once a frame Dispatch refreshes the one shared PointerEvent, updates the hover and then advances
 * the gesture. A press fixes two receivers, one for press, release and click and one for the drag,
 * and both stay until the release, wherever the pointer goes. The wheel is apart from this and
 * goes by what is under the pointer now. Receivers are kept as Ref, since any handler may destroy
 * elements.
 */
#include "engine/ui/ui_events.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tree.h"

namespace kastrell {
namespace {

std::vector<PointerHandler*> RunningHandlers(const Object& element) {
  std::vector<PointerHandler*> handlers;
  for (Component* component : element.GetAll<Component>()) {
    auto* handler = dynamic_cast<PointerHandler*>(component);
    if (handler && component->IsRunning()) handlers.push_back(handler);
  }
  return handlers;
}

// Starts at the element itself and climbs. The result is null when nobody takes the gesture, which
// Tell ignores.
Object* NearestTaker(Object* element, bool (PointerHandler::*takes)() const) {
  while (element && std::ranges::none_of(RunningHandlers(*element), takes)) {
    element = element->Parent();
  }
  return element;
}

void Tell(const Ref<Object>& element, void (PointerHandler::*gesture)(const PointerEvent&),
          const PointerEvent& event) {
  if (!element) return;
  for (PointerHandler* handler : RunningHandlers(*element)) {
    // Checked again for each handler, because the one before may have destroyed the element.
    if (element) Guarded([&] { (handler->*gesture)(event); });
  }
}

}  // namespace

std::vector<Object*> UiEvents::Raycast(Vec2 position) {
  std::vector<Object*> hits;
  for (Canvas* canvas : Canvas::BackToFront()) UiTree::CollectHits(canvas->Owner(), position, hits);
  // Hits are collected from back to front, with parents before their children.
  std::ranges::reverse(hits);
  return hits;
}

bool UiEvents::IsPointerOverUi() {
  // The frame of a release counts even when there is no pointer any more.
  const bool points = Input::HasPointer() || Input::IsReleased(MouseButton::Left);
  return points && IsOverUi(Input::MousePosition());
}

void UiEvents::Dispatch() {
  UiEvents& self = Instance();
  PointerEvent& event = self.event;
  const bool isHeld = Input::IsHeld(MouseButton::Left);
  const bool isReleased = Input::IsReleased(MouseButton::Left);
  // Waits for the first frame without hold or release, so that IsPressOnUi still holds in the
  // frame of the release.
  if (!isHeld && !isReleased) self.isPressOnUi = false;

  const auto hits = Raycast(Input::MousePosition());
  event.hit = hits.empty() ? nullptr : hits.front();
  event.delta = Input::MousePosition() - event.position;
  event.position = Input::MousePosition();
  event.wheel = Input::WheelDelta().y;
  event.isTouch = Input::IsPointerTouch();

  // A drag that crosses controls, from the canvas or from a list, should not light them up.
  const bool isPressed = Input::IsPressed(MouseButton::Left);
  const bool isCrossing = isHeld && !isPressed && (self.isDragging || !self.isPressOnUi);
  // Comes before Press, so an element newly under the pointer is entered before it is pressed.
  if (!isCrossing) self.Hover(Input::HasPointer() ? event.hit.Get() : nullptr);

  if (isPressed) {
    self.Press();
  } else if (self.isPressOnUi) {
    self.Drag();
    if (isReleased) self.Release(true);
  }
  if (event.wheel != 0) {
    Tell(NearestTaker(event.hit.Get(), &PointerHandler::TakesWheel), &PointerHandler::OnWheel,
         event);
  }
}

void UiEvents::Hover(Object* element) {
  std::vector<Ref<Object>> chain;
  for (; element; element = element->Parent()) chain.emplace_back(element);
  // Only the differences are told, exits first. Going from one button to its neighbour in a panel,
  // the panel hears nothing.
  const auto before = std::exchange(hovered, chain);
  for (const auto& left : before) {
    if (!std::ranges::count(chain, left)) Tell(left, &PointerHandler::OnPointerExit, event);
  }
  for (const auto& entered : chain) {
    if (!std::ranges::count(before, entered)) Tell(entered, &PointerHandler::OnPointerEnter, event);
  }
}

void UiEvents::Press() {
  // A press while one is under way comes after a lost release: that one ends, with no click.
  if (isPressOnUi) Release(false);
  event.pressPosition = event.position;
  // A finger may land far from the last position, and that jump is no movement.
  event.delta = Vec2(0);
  isPressOnUi = static_cast<bool>(event.hit);
  isDragging = false;
  // The two may differ: on a button in a scrolling list, the button gets the press and the list
  // the drag.
  pressed = NearestTaker(event.hit.Get(), &PointerHandler::TakesPress);
  dragged = NearestTaker(event.hit.Get(), &PointerHandler::TakesDrag);
  Tell(pressed, &PointerHandler::OnPointerPress, event);
}

void UiEvents::Drag() {
  if (!dragged) return;
  if (!isDragging) {
    // Taking the gesture from a button, or from a trembling finger, needs a clearer move.
    const float slack = event.isTouch || (pressed && pressed != dragged) ? 10 : 3;
    const float distance = glm::distance(event.position, event.pressPosition);
    // The slack is in canvas units: 10 at 2 pixels per unit means 20 pixels.
    if (distance < slack * RectOf(*dragged).PixelsPerUnit()) return;
    isDragging = true;
    Tell(dragged, &PointerHandler::OnDragBegin, event);
  }
  // Also runs in the frame the drag begins, so OnDragBegin is followed at once by a first OnDrag.
  Tell(dragged, &PointerHandler::OnDrag, event);
}

void UiEvents::Release(bool mayClick) {
  const bool wasDragging = std::exchange(isDragging, false);
  // Settled before any handler runs, as OnPointerRelease may change the tree. Letting go over a
  // descendant, such as a button's label, still clicks.
  const bool isClick =
      mayClick && !wasDragging && pressed && event.hit && event.hit->IsInside(*pressed);
  Tell(pressed, &PointerHandler::OnPointerRelease, event);
  if (isClick) Tell(pressed, &PointerHandler::OnPointerClick, event);
  if (wasDragging) Tell(dragged, &PointerHandler::OnDragEnd, event);
  pressed = dragged = nullptr;
}

}  // namespace kastrell
