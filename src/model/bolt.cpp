/*
 * Moves the bolt between its two positions and, on opening, finds the dust cover to open with it.
 * A bolt in a group takes the cover from the group's tree. A loose one is matched by overlapping
 * colliders, first to a part that it can sit on and then to a cover on that part.
 */
#include "model/bolt.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/input/collider.h"
#include "model/dust_cover.h"
#include "model/tags.h"
#include "model/weapon_part.h"

namespace kastrell {
namespace {

std::optional<Rect> BoundsOf(const Object& object) {
  const auto* collider = object.Get<Collider>();
  return collider ? std::optional(collider->WorldBounds()) : std::nullopt;
}

/// Whether one of the bolt's attach points takes `other`.
bool CanSitOn(const WeaponPart& bolt, const WeaponPart& other) {
  // Asks only one way: the other part's own attach points are not checked.
  const WeaponPart::Kinds kinds = other.AcceptedAs();
  return std::ranges::any_of(bolt.partTypeAttachPointList, [&](const auto& point) {
    return kinds[static_cast<size_t>(point.partType)];
  });
}

/// Of the parts that `fits` and whose collider overlaps `area`, the one nearest `from`.
template <class Fits>
Object* NearestOverlapping(const Rect& area, Vec2 from, Fits fits) {
  Object* nearest = nullptr;
  float nearestDistance = 0;
  for (Object* part : World::FindAllWithTag(Tags::part)) {
    const auto bounds = BoundsOf(*part);
    if (!bounds || !bounds->Overlaps(area) || !fits(*part)) continue;
    const float distance = glm::distance(bounds->Center(), from);
    // Strictly nearer, so of equally near parts the first one found stays.
    if (!nearest || distance < nearestDistance) {
      nearest = part;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace

void Bolt::Interact() { isOpen ? CloseBolt() : OpenBolt(); }

void Bolt::OpenBolt() {
  // The bolt has already moved by the time its cover is looked for.
  Slide(-1);
  if (DustCover* cover = GetDustCover()) {
    Log::Info("we have a dust cover!");
    if (!cover->IsOpen()) cover->OpenCover();
  }
}

// The cover is left as it is; closing the bolt does not close it.
void Bolt::CloseBolt() { Slide(1); }

void Bolt::Slide(float direction) {
  // A sprite 4 wide moves by -2 in local x when opening and by +2 when closing, which brings it
  // back to where it began.
  const float travel = Ref(Get<SpriteRenderer>())->sprite.bounds.Size().x / 2;
  GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vec3(direction * travel, 0, 0));
  isOpen = !isOpen;
}

// Several weapons share the part container, so the cover is the one of this bolt's own weapon.
DustCover* Bolt::GetDustCover() const {
  const Object* parent = Owner().Parent();
  if (Tags::IsGroup(parent)) {
    // The first cover in the group's tree is taken, without any check of distance.
    const auto covers = parent->GetAllInTree<DustCover>();
    return covers.empty() ? nullptr : covers.front();
  }

  const auto* bolt = Get<WeaponPart>();
  const auto own = BoundsOf(Owner());
  if (!bolt || !own) return nullptr;
  const Object* receiver = NearestOverlapping(*own, own->Center(), [&](const Object& part) {
    const auto* other = part.Get<WeaponPart>();
    // The bolt overlaps itself at distance zero, so it must be left out.
    return &part != &Owner() && other && CanSitOn(*bolt, *other);
  });
  const auto area = receiver ? BoundsOf(*receiver) : std::nullopt;
  if (!area) return nullptr;
  // The area is the receiver's, but nearness is still measured from the bolt's centre.
  Object* cover = NearestOverlapping(*area, own->Center(),
                                     [](const Object& part) { return part.Get<DustCover>(); });
  return cover ? cover->Get<DustCover>() : nullptr;
}

}  // namespace kastrell
