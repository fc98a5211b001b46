/*
 * Copies a part's look out of its components into a plain value and writes such a value back onto
 * a part. Reading and writing mirror each other field by field, so a new field needs a line in
 * both. An empty optional means that the source had no such component, and writing then leaves the
 * target's own setting alone.
 */
#include "model/part_state.h"

#include <cmath>

#include "engine/gfx/line_renderer.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "engine/input/circle_collider.h"
#include "model/bolt.h"
#include "model/dust_cover.h"
#include "model/folding_grip.h"
#include "model/i_drawable.h"

namespace kastrell {

bool IsSettableWidth(float width) {
  constexpr float widest = 1e14f;
  // Sixteen digits of hundredths reach 99999999999999.99, which as a float rounds to the same
  // value as 1e14f, so the bound itself must pass. Negative widths are judged by their size, and
  // infinity fails.
  return std::abs(width) <= widest;  // Also false for NaN.
}

std::optional<PartLook::Mechanism> PartLook::Mechanism::Of(const Object& part) {
  if (const auto* bolt = part.Get<Bolt>()) return {{bolt->isOpen}};
  if (const auto* cover = part.Get<DustCover>()) return {{cover->isOpen, cover->defaultRotation}};
  // For a grip `isOpen` holds the folded state, and ApplyTo reads it back the same way.
  if (const auto* grip = part.Get<FoldingGrip>()) return {{grip->isFolded, grip->defaultRotation}};
  return std::nullopt;
}

void PartLook::Mechanism::ApplyTo(const Object& part) const {
  if (auto* bolt = part.Get<Bolt>()) bolt->isOpen = isOpen;
  if (auto* cover = part.Get<DustCover>()) {
    cover->isOpen = isOpen;
    // Copied even when empty, so a rotation that the target had already noted is cleared to match
    // the source.
    cover->defaultRotation = defaultRotation;
  }
  if (auto* grip = part.Get<FoldingGrip>()) {
    grip->isFolded = isOpen;
    grip->defaultRotation = defaultRotation;
  }
}

namespace {

void ApplyCollider(const PartState& state, Object& part) {
  if (!part.Get<IDrawable>()) return;
  // A state holds one collider at most; a circle goes before a box here as it does in
  // PartState::Of. An existing collider of that kind is reused.
  if (state.circle) {
    auto& circle = part.GetOrAdd<CircleCollider>();
    circle.SetOffset(state.circle->offset);
    circle.SetRadius(state.circle->radius);
  } else if (state.box) {
    auto& box = part.GetOrAdd<BoxCollider>();
    box.SetOffset(state.box->offset);
    box.SetSize(state.box->size);
  }
}

}  // namespace

PartState PartState::Of(const Object& part) {
  PartState state;
  if (const auto* sprite = part.Get<SpriteRenderer>()) {
    state.sprite = {sprite->color, sprite->FlipX(), sprite->FlipY()};
  }
  if (const auto* line = part.Get<LineRenderer>()) {
    state.line = {line->startWidth, line->endWidth, line->startColor, line->endColor, line->loop};
    state.linePoints = line->points;
  }
  // The mesh itself is copied, not the pointer, so later changes to the part's mesh do not reach
  // the state.
  if (const auto* shape = part.Get<MeshRenderer>(); shape && shape->mesh) state.mesh = *shape->mesh;
  if (const auto* renderer = part.Get<Renderer>()) state.material = *renderer->SharedMaterial();
  if (part.Get<IDrawable>()) {
    if (const auto* circle = part.Get<CircleCollider>()) {
      state.circle = {circle->Offset(), circle->Radius()};
    } else if (const auto* box = part.Get<BoxCollider>()) {
      state.box = {box->Offset(), box->Size()};
    }
  }
  state.mechanism = Mechanism::Of(part);
  if (const auto* drawable = part.Get<IDrawable>()) state.strokeWidth = drawable->KeptWidth();
  return state;
}

void PartState::ApplyTo(Object& part) const {
  if (auto* renderer = part.Get<SpriteRenderer>(); renderer && sprite) {
    renderer->color = sprite->color;
    renderer->SetFlipX(sprite->flipX);
    renderer->SetFlipY(sprite->flipY);
  }
  if (auto* renderer = part.Get<LineRenderer>()) {
    if (line) {
      renderer->startWidth = line->startWidth;
      renderer->endWidth = line->endWidth;
      renderer->startColor = line->startColor;
      renderer->endColor = line->endColor;
      renderer->loop = line->loop;
    }
    if (linePoints) renderer->points = *linePoints;
  }
  if (auto* shape = part.Get<MeshRenderer>(); shape && mesh) {
    // Each part gets a mesh of its own; otherwise parts made from one state would change together.
    shape->mesh = std::make_shared<Mesh>(*mesh);
  }
  if (auto* renderer = part.Get<Renderer>(); renderer && material) {
    *renderer->OwnMaterial() = *material;
  }
  ApplyCollider(*this, part);
  if (mechanism) mechanism->ApplyTo(part);
  if (auto* drawable = part.Get<IDrawable>(); drawable && strokeWidth) {
    drawable->KeepWidth(*strokeWidth);
  }
}

}  // namespace kastrell
