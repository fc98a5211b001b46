/*
 * Each pointer callback raises the event for its gesture and passes on the PointerEvent it was
 * given. The Takes queries are answered from the subscribers of the moment. UiEvents asks them at
 * a press, so a subscription made during a gesture counts from the next press. The wheel is not
 * taken and goes on to an element above.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace kastrell {

/// The pointer's gestures on an element as events, for wiring without a class. It takes only the
/// gestures that have subscribers.
class PointerEvents final : public Component, public PointerHandler {
 public:
  Event<const PointerEvent&> OnEntered, OnExited, OnPressed, OnReleased, OnClicked;
  Event<const PointerEvent&> OnDragBegan, OnDragged, OnDragEnded;

 private:
  // One subscriber among the three is enough, because UiEvents picks a single receiver for press,
  // release and click.
  bool TakesPress() const override {
    return OnPressed.HasSubscribers() || OnReleased.HasSubscribers() || OnClicked.HasSubscribers();
  }
  bool TakesDrag() const override { return OnDragged.HasSubscribers(); }

  void OnPointerEnter(const PointerEvent& event) override { OnEntered.Raise(event); }
  void OnPointerExit(const PointerEvent& event) override { OnExited.Raise(event); }
  void OnPointerPress(const PointerEvent& event) override { OnPressed.Raise(event); }
  void OnPointerRelease(const PointerEvent& event) override { OnReleased.Raise(event); }
  void OnPointerClick(const PointerEvent& event) override { OnClicked.Raise(event); }
  void OnDragBegin(const PointerEvent& event) override { OnDragBegan.Raise(event); }
  void OnDrag(const PointerEvent& event) override { OnDragged.Raise(event); }
  void OnDragEnd(const PointerEvent& event) override { OnDragEnded.Raise(event); }
};

}  // namespace kastrell
