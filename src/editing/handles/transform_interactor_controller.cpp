/*
 * Ties the transform tool's boxes to the SelectionManager and holds the arithmetic that the
 * handles share. The handlers subscribed in OnStart mark or unmark the matching
 * TransformInteractor while the tool is on; PressOutside goes the other way and clears both sides.
 * The remaining methods work on selectedElements or on one box: they move units with their boxes,
 * bend the pointer to a locked aspect ratio, and choose the cursor for a turned box.
 */
#include "editing/handles/transform_interactor_controller.h"

#include <algorithm>
#include <array>

#include "editing/handles/interactor.h"
#include "editing/handles/sprite_bounds.h"
#include "editing/handles/transform_interactor.h"
#include "editing/picking.h"
#include "engine/core/guarded.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace kastrell {

namespace {

// An empty list gives false, so a mode that is allowed but has no keys stays off.
bool IsAnyHeld(const std::vector<Key>& keys) {
  return std::ranges::any_of(keys, [](Key key) { return Input::IsHeld(key); });
}

}  // namespace

void TransformInteractorController::OnStart() {
  Guarded({"TransformInteractorController Start"}, [&] {
    // Whatever the selection's keys and buttons act on must show its box, however it was chosen.
    SelectionManager& selection = SelectionManager::Instance();
    selection.OnPartSelected.Subscribe(*this, &TransformInteractorController::OnUnitSelected);
    selection.OnPartDeselected.Subscribe(*this, &TransformInteractorController::OnUnitDeselected);
    SetDefaultMouseCursor();
  });
}

void TransformInteractorController::PressOutside() const {
  if (!unselectWhenClickingOutside || ObjectUnderPointer()) return;
  // Also in the selection service: a unit without its box must not stay the keys' target.
  SelectionManager::Instance().DeselectAll();
  UnSelectEverything();
}

void TransformInteractorController::UnSelectEverything() const {
  // Loops over a copy, so that an UnSelect which changes selectedElements cannot invalidate the
  // iteration.
  for (const auto& element : std::vector(selectedElements)) {
    if (element) element->UnSelect();
  }
}

void TransformInteractorController::UnSelectUnheld() const {
  for (const auto& element : std::vector(selectedElements)) {
    SelectableUnit* unit = element ? element->Get<SelectableUnit>() : nullptr;
    if (element && !SelectionManager::Instance().IsSelected(unit)) element->UnSelect();
  }
}

void TransformInteractorController::OnUnitSelected(
    const SelectionManager::OnPartSelectedEventArgs& args) const {
  if (!IsEnabled) return;
  // A group's box is its holder's. A group made in the tool has none yet, and is marked as it
  // starts.
  SelectableUnit& whole = args.selectedPart->Outermost();
  if (auto* element = whole.Get<TransformInteractor>()) return element->SelectAlongside();
  // Reached only when the holder has no TransformInteractor, so it never gets a second one here.
  if (whole.isGroupedHolder) whole.Owner().Add<TransformInteractor>();
}

void TransformInteractorController::OnUnitDeselected(
    const SelectionManager::OnPartDeselectedEventArgs& args) const {
  if (!IsEnabled) return;
  const auto* unit = args.deselectedPart.Get();
  auto* element = unit ? unit->Get<TransformInteractor>() : nullptr;
  // A unit that is merely hovered keeps its box.
  if (element && element->IsSelected()) element->UnSelect();
}

bool TransformInteractorController::IsMultiSelecting() const {
  return allowMultiSelection && IsAnyHeld(multiSelectionKeys);
}

void TransformInteractorController::MoveSelectedObjects(Vec2 translation) const {
  for (const auto& element : selectedElements) {
    const Interactor* box = element ? element->GetInteractor() : nullptr;
    // An element without a box is not moved at all; otherwise unit and box take the same step and
    // stay aligned.
    if (!box) continue;
    element->GetTransform().Translate({translation, 0});
    box->GetTransform().Translate({translation, 0});
  }
}

void TransformInteractorController::AdaptNewMousePosition(Vec2& position,
                                                          const Interactor& interactor,
                                                          Corner::Position corner) const {
  const bool isLocked =
      alwaysPreserveAspectRatio || (preserveAspectRatioOnKeyHold && IsAnyHeld(aspectRatioKeys));
  const float ratio = interactor.originalAspectRatio;
  // A ratio of zero, infinity or NaN cannot be divided by or kept, so the pointer is then left
  // free.
  if (!isLocked || !std::isnormal(ratio)) return;

  const SpriteBounds& box = *interactor.spriteBounds;
  const Vec2 side = Corner::SideOf(corner);
  const Vec2 opposite = box.WorldPoint(-side);
  // Multiplying by side makes both lengths positive while the pointer is on the corner's side of
  // the opposite corner; the same factor turns them back below.
  Vec2 size = box.ToBoxAxes(position - opposite) * side;
  // The axis that asks for the larger box wins. With a ratio of 2, a size of (6, 2) becomes (6,
  // 3), and (2, 4) becomes (8, 4).
  if (size.x > ratio * size.y) {
    size.y = size.x / ratio;
  } else {
    size.x = ratio * size.y;
  }
  position = opposite + box.ToWorldAxes(size * side);
}

auto TransformInteractorController::ResizeCursor(Vec2 side, float degrees) const
    -> const CursorImage& {
  const std::array anticlockwise{&resizeLeftRightCursor, &resizeBottomLeftTopRightCursor,
                                 &resizeTopBottomCursor, &resizeTopLeftBottomRightCursor};
  constexpr float sector = 45;
  const auto unturned = std::lround(glm::degrees(std::atan2(side.y, side.x)) / sector);
  // Rounds to the nearest sector, with an exact half going down: 22.5 degrees gives 0 steps and 30
  // gives 1, so the right edge of a box turned by 30 takes the bottom-left to top-right cursor.
  const auto steps = std::lround(std::ceil(degrees / sector - 0.5f));
  // Opposite sides share a cursor, hence four entries for eight directions. A negative sum wraps
  // on the cast and still lands right, because the count is a power of two: -3 gives 1.
  return *anticlockwise[static_cast<size_t>(unturned + steps) % anticlockwise.size()];
}

void TransformInteractorController::SetCornerMouseCursor(Corner::Position corner, float degrees) {
  SetCursor(MouseCursor::Resize, ResizeCursor(Corner::SideOf(corner), degrees));
}

void TransformInteractorController::SetLineMouseCursor(Line::Position line, float degrees) {
  SetCursor(MouseCursor::Resize, ResizeCursor(Line::SideOf(line), degrees));
}

void TransformInteractorController::SetCursor(MouseCursor kind, const CursorImage& image) {
  // A repeated kind is dropped before its image is looked at, so the picture set with a kind stays
  // until another kind is set.
  if (!changeCursor || kind == mouseCursor) return;
  mouseCursor = kind;
  if (!image) return Window::Instance().SetCursor(SystemCursor::Arrow);
  const Bitmap picture = image->GetBitmap();
  // The default cursor points with its corner, the others with their centre, such as (16, 16) in a
  // 32 by 32 picture.
  Window::Instance().SetCursor(picture, kind == MouseCursor::Default ? IVec2(0) : picture.size / 2);
}

}  // namespace kastrell
