#include "drawing/stroke.h"

#include "engine/input/press_owner.h"

namespace kastrell {

Stroke::Stroke(const Component& component) : component(component) {
  PressOwner::Instance().Add(*this, Rank::Stroke);
}

Stroke::~Stroke() { PressOwner::Instance().Remove(*this); }

Stroke::Phase Stroke::Advance() {
  if (phases.empty()) return Phase::None;
  const Phase phase = phases.front();
  phases.pop_front();
  isUnderWay = phase == Phase::Pressed || phase == Phase::Held;
  return phase;
}

bool Stroke::Claim() {
  if (!component.IsRunning()) return false;
  phases = {Phase::Pressed};
  return true;
}

bool Stroke::Move() {
  // One held phase stands for every frame that the component has not taken yet.
  if (phases.empty() || phases.back() != Phase::Held) phases.push_back(Phase::Held);
  return true;
}

}  // namespace kastrell
