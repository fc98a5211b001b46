#include "engine/input/press_owner.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"

namespace kastrell {

void PressOwner::Add(PressGesture& gesture, PressGesture::Rank rank) {
  const auto after = std::ranges::upper_bound(candidates, rank, {}, &Candidate::rank);
  candidates.insert(after, {&gesture, rank});
}

void PressOwner::Remove(const PressGesture& gesture) {
  if (owner == &gesture) owner = nullptr;
  std::erase_if(candidates, [&](const Candidate& each) { return each.gesture == &gesture; });
}

void PressOwner::Update(bool isPressOnUi) {
  const bool isNew = Input::IsPressed(MouseButton::Left);
  if (isNew) Begin(isPressOnUi);
  if (!owner) return;
  if (Input::HasSecondFinger() || Input::IsPressed(Key::Escape)) return Cancel();
  if (!Input::IsHeld(MouseButton::Left)) return std::exchange(owner, nullptr)->Finish();
  if (!isNew && !owner->Move()) Cancel();
}

void PressOwner::Cancel() {
  if (PressGesture* held = std::exchange(owner, nullptr)) held->Cancel();
}

void PressOwner::Begin(bool isPressOnUi) {
  // A press while one is held comes after a lost release; the gesture it would have ended is
  // dropped.
  Cancel();
  if (isPressOnUi || Input::HasSecondFinger()) return;
  for (const Candidate& candidate : candidates) {
    if (candidate.gesture->Claim()) {
      owner = candidate.gesture;
      return;
    }
  }
}

}  // namespace kastrell
