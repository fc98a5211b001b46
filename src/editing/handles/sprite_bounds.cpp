/*
 * Keeps the box as two opposite corners in its own axes and derives the places of its handles from
 * them. SetBounds fits the box to the part. After that a drag of an edge or a corner goes through
 * MoveSide, which shifts the stored corners, places the handles again and has the interactor write
 * the box onto the part. The box's own transform does not change in such a step, so its origin can
 * drift away from its centre.
 */
#include "editing/handles/sprite_bounds.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "editing/handles/interactor.h"
#include "editing/handles/rotator.h"
#include "editing/handles/transform_interactor.h"
#include "editing/handles/transform_interactor_controller.h"
#include "engine/core/world.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "model/tags.h"

namespace kastrell {

namespace {

void Dress(SpriteRenderer& renderer, SortingLayer layer, const Sprite& sprite, Color color) {
  renderer.sortingLayer = layer;
  // Without a sprite in the settings the renderer keeps the one it has.
  if (sprite) renderer.sprite = sprite;
  renderer.color = color;
}

void Dress(LineRenderer& renderer, SortingLayer layer, Color color) {
  renderer.sortingLayer = layer;
  renderer.SetColor(color);
}

}  // namespace

// Counted on waking only, so parts added later do not raise the order of this box.
void SpriteBounds::OnWake() { maxLayer = World::CountWithTag(Tags::part); }

void SpriteBounds::SetBounds() {
  if (!TransformInteractorController::instance || !interactor) return;
  GetTransform().SetPosition({interactor->colliderCenter, 0});
  GetTransform().SetRotation(interactor->targetObject->transform.Rotation());
  // A size of 4 by 2 gives the corners {2, 1} and {-2, -1}. A mirrored part has a negative size
  // here, so its box starts inside out.
  topRight = interactor->originalTargetSizeScaled / 2.f;
  bottomLeft = -topRight;
  SetLooks();
  PlaceHandles();
  SetSortingOrder();
}

void SpriteBounds::SetLooks() const {
  const auto& look = *TransformInteractorController::instance;
  const Object* part = interactor ? interactor->targetObject.Get() : nullptr;
  const auto* element = part ? part->Get<TransformInteractor>() : nullptr;
  const bool isSelected = element && element->IsSelected();
  const auto colorOr = [&](Color selected) { return isSelected ? selected : look.hoverColor; };
  for (const auto& corner : corners) {
    Dress(*corner->Get<SpriteRenderer>(), look.cornerSortingLayer, look.cornerSprite,
          colorOr(look.cornerColor));
  }
  for (const auto& line : lines) {
    Dress(*line->Get<LineRenderer>(), look.lineSortingLayer, colorOr(look.lineColor));
  }
  Dress(*rotator->Get<SpriteRenderer>(), look.rotationGizmoSortinglayer, look.rotationSprite,
        colorOr(look.rotationColor));
  Dress(*rotator->lineRenderer, look.lineSortingLayer, colorOr(look.lineColor));
  rotationParent->SetActive(look.allowRotation);
}

void SpriteBounds::SetSortingOrder() const {
  for (const auto& line : lines) line->Get<LineRenderer>()->sortingOrder = maxLayer + 1;
  // One above the edges, so that within a layer a corner covers the edge ends that meet at it.
  for (const auto& corner : corners) corner->Get<SpriteRenderer>()->sortingOrder = maxLayer + 2;
}

void SpriteBounds::PlaceHandles() const {
  for (const auto& corner : corners) {
    corner->GetTransform().SetLocalPosition(LocalPoint(Corner::SideOf(corner->position)));
  }
  for (const auto& line : lines) {
    const Vec2 side = Line::SideOf(line->position);
    line->GetTransform().SetLocalPosition(LocalPoint(side));
    // Stretched only along the edge, while the axis across it stays 1 for the grip that
    // SetHandleScale sizes.
    line->GetTransform().SetLocalScale(side.x != 0 ? Vec3(1, Size().y, 1) : Vec3(Size().x, 1, 1));
  }
  rotationParent->transform.SetLocalPosition(LocalPoint({0, 1}));
  // When the box is upside down its top edge lies below the bottom one, and the half turn keeps
  // the stem pointing away from the box.
  rotationParent->transform.SetLocalRotation(FromEuler({0, 0, Size().y < 0 ? 180 : 0}));
}

void SpriteBounds::SetHandleScale(float k) const {
  const auto& look = *TransformInteractorController::instance;
  for (const auto& corner : corners) {
    corner->GetTransform().SetLocalScale(
        {k * look.defaultCornerWidth, k * look.defaultCornerHeight, 1});
  }
  for (const auto& line : lines) {
    line->Get<LineRenderer>()->SetWidth(k * look.defaultLineWidth);
    // The grip lies mostly outside, so that a thin part can still be taken by its middle.
    const Vec2 outwards = Line::SideOf(line->position) * glm::sign(Size());
    const float grip = k * look.lineGripWidth;
    auto& collider = *line->Get<BoxCollider>();
    // A grip of 10 is centred 3.5 outside the edge, so it reaches 8.5 outwards and 1.5 inwards.
    // The sign of the size in `outwards` keeps this right for a box that is inside out.
    collider.SetOffset(outwards * grip * 0.35f);
    // A left or right edge gets {grip, 1}, and the scale from PlaceHandles stretches that 1 to the
    // full height.
    collider.SetSize(glm::mix(Vec2(1), Vec2(grip), glm::abs(Line::SideOf(line->position))));
  }

  const float stemLength = 100 * look.defaultRotationLineLength;
  Transform& knob = rotator->GetTransform();
  knob.SetLocalScale({k * look.defaultRotationWidth, k * look.defaultRotationHeight, 1});
  knob.SetLocalPosition({0, k * (look.defaultRotationHeight + topRight.y + stemLength + 10), 0});
  rotator->lineRenderer->SetWidth(k * look.defaultLineWidth);
  rotator->lineRenderer->GetTransform().SetLocalScale({1, k * stemLength, 1});
}

Vec3 SpriteBounds::LocalPoint(Vec2 side) const {
  // Maps -1, 0 and 1 to the shares 0, 0.5 and 1 between the two corners, so {0, 1} is the middle
  // of the top edge.
  return {glm::mix(bottomLeft, topRight, (side + 1.f) / 2.f), 0};
}

Vec2 SpriteBounds::WorldPoint(Vec2 side) const {
  return GetTransform().PointToWorld(LocalPoint(side));
}

Vec2 SpriteBounds::ToBoxAxes(Vec2 worldVector) const {
  // Solved in the plane, so that it also holds for a part that is tilted out of it.
  return glm::inverse(glm::mat2(GetTransform().WorldMatrix())) * worldVector;
}

Vec2 SpriteBounds::ToWorldAxes(Vec2 boxVector) const {
  return GetTransform().VectorToWorld({boxVector, 0});
}

// Handles of other boxes do not count, hence the test against this box's owner.
bool SpriteBounds::IsResizeHandle(const Object* object) const {
  return object && object->IsInside(Owner()) && (object->Get<Line>() || object->Get<Corner>());
}

bool SpriteBounds::MoveSide(Vec2 side, Vec2 worldOffset) {
  // The interactor must be set, which Corner and Line make sure of through IsBound.
  if (!interactor->CanResize()) return false;
  const Vec2 offset = ToBoxAxes(worldOffset);
  // With a width of 4, moving the left edge by 1 to the right gives 4 + 1 * -1 = 3. The absolute
  // value lets a drag pass through the opposite side and turn the box inside out.
  const Vec2 size = glm::abs(Size() + offset * side);
  // Tested before any corner changes, so a refused step leaves the box and the part as they were.
  if (!IsFinite(size) || size.x < thinnest || size.y < thinnest) return false;

  // Each axis moves one corner at most. For the side {-1, 1} the top right corner takes the
  // vertical offset and the bottom left one the horizontal.
  topRight += offset * glm::max(side, 0.f);
  bottomLeft += offset * glm::max(-side, 0.f);
  PlaceHandles();
  interactor->AdaptTransform();
  return true;
}

}  // namespace kastrell
