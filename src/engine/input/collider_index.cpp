/*
 * Files colliders by the cell that holds the centre of their bounds, with a separate list for the
 * large ones. Changes only queue a collider in moved; FileMoved then takes it out of its old list
 * and files it anew. Each collider's filing remembers its place in both the queue and the list, so
 * neither has to be searched.
 */
#include "engine/input/collider_index.h"

#include <limits>

#include "engine/input/collider.h"

namespace kastrell {
namespace {

constexpr std::uint64_t largeKey = std::numeric_limits<std::uint64_t>::max();
constexpr size_t nowhere = std::numeric_limits<size_t>::max();

}  // namespace

void ColliderIndex::Add(Collider& collider) {
  collider.filing = {};
  MarkMoved(collider);
}

void ColliderIndex::Remove(Collider& collider) {
  // Set to null rather than erased, because the others in the queue remember their positions.
  if (collider.filing.movedAt != nowhere) moved[collider.filing.movedAt] = nullptr;
  collider.filing.movedAt = nowhere;
  TakeOut(collider);
}

void ColliderIndex::MarkMoved(Collider& collider) {
  // Already queued, so several changes between two searches cost one filing.
  if (collider.filing.movedAt != nowhere) return;
  collider.filing.movedAt = moved.size();
  moved.push_back(&collider);
}

std::vector<ColliderIndex::Entry>& ColliderIndex::ListOf(Key key) {
  // Indexing creates the list of a cell that has none yet.
  return key == largeKey ? large : cells[key];
}

void ColliderIndex::FileMoved() {
  VisitAhead(
      moved, [](const Collider* collider) { Prefetch(collider); },
      [](const Collider* collider) { PrefetchOwner(collider); },
      [&](Collider* collider) {
        if (!collider) return;
        collider->filing.movedAt = nowhere;
        TakeOut(*collider);
        File(*collider);
      });
  moved.clear();
}

void ColliderIndex::File(Collider& collider) {
  // A little larger, so that rounding cannot turn away a point on the edge.
  const Rect bounds = collider.WorldBounds().Grown(0.001f);
  const Vec2 size = bounds.Size();
  // Within a cell's width of its centre, a box is met by a search of the cells around a point.
  const bool fits = IsFinite(bounds.min) && IsFinite(bounds.max) && size.x <= 2 * cellWidth &&
                    size.y <= 2 * cellWidth;
  const Key key = fits ? GridCell::Holding(bounds.Center(), cellWidth).Key() : largeKey;
  std::vector<Entry>& list = ListOf(key);
  collider.filing.key = key;
  collider.filing.slot = list.size();
  collider.filing.isFiled = true;
  list.push_back({&collider, bounds});
}

void ColliderIndex::TakeOut(Collider& collider) {
  Collider::Filing& filing = collider.filing;
  if (!filing.isFiled) return;
  filing.isFiled = false;
  std::vector<Entry>& list = ListOf(filing.key);
  // The last entry fills the hole: taking slot 1 of four moves slot 3 there, and its collider must
  // learn the new slot.
  if (filing.slot + 1 != list.size()) {
    list[filing.slot] = list.back();
    list[filing.slot].collider->filing.slot = filing.slot;
  }
  list.pop_back();
  // Empty cells go, or moving colliders would leave one behind wherever they had been.
  if (list.empty() && filing.key != largeKey) cells.erase(filing.key);
}

}  // namespace kastrell
