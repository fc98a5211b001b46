#include "editing/player_input_new.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/gfx/camera.h"
#include "engine/input/input.h"
#include "engine/input/press_owner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"
#include "model/deployment.h"

namespace kastrell {

namespace {

constexpr ErrorPrefixes StageCodes(std::string_view missing, std::string_view other) {
  return {.missing = missing, .destroyed = other, .other = other};
}

}  // namespace

void PlayerInputNew::OnWake() {
  PressOwner& press = PressOwner::Instance();
  press.Add(handles, PressGesture::Rank::Handle);
  press.Add(parts, PressGesture::Rank::Part);
  press.Add(selection, PressGesture::Rank::Band);
  press.Add(gestures, PressGesture::Rank::Camera);
}

void PlayerInputNew::OnStart() {
  Guarded({"PlayerInputNew Start"}, [&] {
    canUseMouse = !Deployment::Instance().IsTouchPlatform() && Input::IsMousePresent();
    gestures.cam = Camera::Main();

    const auto callOffBand = [this](auto...) {
      if (selection.box.IsShown()) ResetSelectionBox();
    };
    gestures.onSwipe.Subscribe(callOffBand);
    gestures.onPinch.Subscribe(callOffBand);
  });
}

void PlayerInputNew::OnDestroy() {
  PressOwner& press = PressOwner::Instance();
  press.Remove(handles);
  press.Remove(parts);
  press.Remove(selection);
  press.Remove(gestures);
}

void PlayerInputNew::Update() {
  PressOwner& press = PressOwner::Instance();
  Guarded(StageCodes("PI 819 NR ", "PI 822 E "), [&] { press.Update(UiEvents::IsPressOnUi()); });
  // While a part is held the view stays, or the part would slide from under the pointer. The
  // gestures still follow their buttons, so that none misses its release.
  gestures.isViewHeld = press.IsHeldBy(parts);
  Guarded(StageCodes("PI 712 NR ", "PI 716 E "), [&] { UpdateGestures(); });
}

void PlayerInputNew::AfterUpdate() {
  CameraInBounds();
  // Only now have the parts and the camera come to rest. Any earlier, the frames would trail them.
  if (!selectionFrames) return;
  if (IsSelectToolEnabled && gestures.cam) {
    selectionFrames->Place(*gestures.cam);
  } else {
    selectionFrames->Clear();
  }
}

void PlayerInputNew::UpdateGestures() {
  if (useMouse && canUseMouse) {
    gestures.UpdateWithMouse();
  } else {
    gestures.UpdateWithTouch();
  }
}

void PlayerInputNew::CameraInBounds() const {
  if (!gestures.controlCamera || !useBounds || !gestures.cam) return;
  Camera& camera = *gestures.cam;

  // Keeps rounding from making the view larger than the bounds.
  constexpr float slack = 0.001f;
  const Vec2 reach = bounds.Size() / 2.f;
  camera.orthographicSize =
      std::min({camera.orthographicSize, reach.y - slack, reach.x / camera.Aspect() - slack});

  const Vec2 half = Vec2(camera.Aspect(), 1) * camera.orthographicSize;
  const Vec3 position = camera.GetTransform().Position();
  const Vec3 inside{glm::clamp(Vec2(position), bounds.min + half, bounds.max - half), position.z};
  if (inside != position) camera.GetTransform().SetPosition(inside);
}

}  // namespace kastrell
