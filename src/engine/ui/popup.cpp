/*
 * Open sets a backdrop beside the pop-up and starts the animation from zero. Update then moves
 * `shown` towards 1, or after Close back towards 0, where the element is destroyed and OnDestroy
 * takes the backdrop along.
 */
#include "engine/ui/popup.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/core/roster.h"
#include "engine/ui/image.h"

namespace kastrell {

void Popup::Open() {
  if (backdrop || isClosing || !Owner().Parent()) return;
  backdrop = AddElement(*Owner().Parent(), "PopupBackground", Anchor::Fill);
  backdrop->Add<Image>(backgroundColor);
  // Takes the pop-up's own place among the siblings, so that it is drawn just before it.
  backdrop->SetSiblingIndex(Owner().SiblingIndex());
  shown = 0;
  Show();
}

void Popup::Close() {
  if (std::exchange(isClosing, true)) return;
  RectOf(*this).takesHits = false;
  // Without a running Update no fade would ever reach the end.
  if (!IsRunning()) Owner().Destroy();
  OnClosing.Raise();
}

// Disabled pop-ups have left the roster and do not count.
bool Popup::IsAnyOpen() { return !std::ranges::all_of(Roster<Popup>::All(), &Popup::IsClosing); }

void Popup::OnEnable() {
  Roster<Popup>::Join(*this);
  if (backdrop) backdrop->SetActive(true);
}

void Popup::OnDisable() {
  Roster<Popup>::Leave(*this);
  if (backdrop) backdrop->SetActive(false);
}

void Popup::OnDestroy() {
  if (backdrop) backdrop->Destroy();
}

void Popup::Update() {
  const float step = FrameTime::Delta() / animationSeconds;
  shown = std::clamp(shown + (isClosing ? -step : step), 0.f, 1.f);
  Show();
  if (isClosing && shown == 0) Owner().Destroy();
}

void Popup::Show() {
  constexpr float smallestScale = 0.97f;
  // Fast at first, then slowing: `shown` 0.5 gives 0.75, and so a scale of 0.9925.
  const float eased = shown * (2 - shown);
  UiRect& rect = RectOf(*this);
  rect.opacity = eased;
  rect.scale = std::lerp(smallestScale, 1.f, eased);
  if (backdrop) RectOf(*backdrop).opacity = eased;
}

}  // namespace kastrell
