/*
 * Wheel, drag, thumb and coasting all change the y of the content's position, which is the only
 * record of the offset. None of them checks the range: Settle does that after layout, when the
 * sizes are known, and places the thumb to match.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/input/input.h"

namespace kastrell {
namespace {

constexpr float unitsPerNotch = 60;
constexpr float thumbInset = 4;
constexpr float shortestThumb = 28;
constexpr float friction = 4;  // Per second.
constexpr float restingSpeed = 20;

}  // namespace

// Ends any coasting. A value that is not finite is dropped, such as one from DragThumb when the
// thumb fills its track and `way` is 0.
void ScrollView::SetOffset(float offset) {
  isCoasting = false;
  if (std::isfinite(offset)) content->position.y = offset;
}

float ScrollView::MaxOffset() const {
  constexpr float rounding = 0.5f;
  const float excess = content->LaidOutSize().y - RectOf(*this).LaidOutSize().y;
  return excess > rounding ? excess : 0;
}

void ScrollView::Reveal(UiRect& element) {
  element.ForceLayout();
  const UiRect& own = RectOf(*this);
  // Y points up. With the view at 0 to 100, an element at -30 to 10 scrolls on by 30, and one at
  // 80 to 120 scrolls back by 20. For one taller than the view the smaller term wins, which lines
  // up the tops.
  const float below = std::max(own.ScreenRect().min.y - element.ScreenRect().min.y, 0.f);
  const float roomAbove = own.ScreenRect().max.y - element.ScreenRect().max.y;
  SetOffset(Offset() + std::min(below, roomAbove) / own.PixelsPerUnit());
}

void ScrollView::DragThumb(const PointerEvent& event) {
  const UiRect& own = RectOf(*this);
  const float way = own.LaidOutSize().y - 2 * thumbInset - thumb->size.y;
  SetOffset(Offset() - event.delta.y / own.PixelsPerUnit() * MaxOffset() / way);
}

void ScrollView::Update() {
  if (Input::IsPressed(MouseButton::Left)) speed = 0;
  // Speed decays exponentially and would never reach zero, so coasting ends at a threshold.
  isCoasting = isCoasting && std::abs(speed) > restingSpeed;
  if (!isCoasting) return;
  content->position.y += speed * FrameTime::Delta();
  speed *= std::exp(-friction * FrameTime::Delta());
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float distance = event.delta.y / RectOf(*this).PixelsPerUnit();
  SetOffset(Offset() + distance);
  // Smoothed over frames. A finger that rests before lifting still gets drags with no distance,
  // which wear the speed down, so the content is not flung.
  if (FrameTime::Delta() > 0) speed = std::lerp(speed, distance / FrameTime::Delta(), 0.4f);
}

void ScrollView::OnDragEnd(const PointerEvent& event) { isCoasting = event.isTouch; }

void ScrollView::OnWheel(const PointerEvent& event) {
  SetOffset(Offset() - event.wheel * unitsPerNotch);
}

void ScrollView::Settle() {
  const float range = MaxOffset();
  const float offset = std::clamp(Offset(), 0.f, range);
  // Called only when out of range, since SetOffset would otherwise stop the coasting at every
  // layout.
  if (offset != Offset()) SetOffset(offset);
  if (!thumb) return;

  thumb->takesHits = range > 0;
  thumb->opacity = range > 0 ? 1 : 0;
  if (range == 0) return;
  const float height = RectOf(*this).LaidOutSize().y;
  const float track = height - 2 * thumbInset;
  // A height of 208 and a range of 208 give a track of 200 and a thumb of 100. At offset 104 the
  // thumb then sits at -54, halfway along its way.
  thumb->size.y = std::max(track * height / (height + range), shortestThumb);
  thumb->position.y = -thumbInset - (track - thumb->size.y) * offset / range;
}

}  // namespace kastrell
