/*
 * Keeps each filed point in a singly linked chain that starts in its cell's table slot and runs on
 * through `next`. Filing unlinks the point from its old chain and pushes it onto the front of the
 * new one.
 */
#include "model/attach_point_index.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace kastrell {
namespace {

constexpr size_t smallestTable = 64;

}  // namespace

AttachPointIndex::AttachPointIndex(float snapDistance)
    : width(std::max(snapDistance, std::numeric_limits<float>::min())),
      reach(std::max(snapDistance, 0.f) * 1.001f) {}

void AttachPointIndex::File(int point, Vec3 position) {
  const auto index = static_cast<size_t>(point);
  if (index >= next.size()) {
    next.resize(index + 1, none);
    filedIn.resize(index + 1);
    isFiled.resize(index + 1);
  }
  const bool isFinite = IsFinite(position);
  const Key key = isFinite ? GridCell::Holding(Vec2(position), width).Key() : GridCell{}.Key();
  // Most small moves stay within a cell and end here. A position that is not finite has no cell,
  // so it goes on to be taken out.
  if (isFiled[index] && isFinite && filedIn[index] == key) return;
  TakeOut(point);
  if (!isFinite) return;
  Cell& cell = table[SlotOf(key)];
  next[index] = cell.first;
  cell.first = point;
  filedIn[index] = key;
  isFiled[index] = true;
  ++filedCount;
}

int AttachPointIndex::FirstIn(Key key) const { return table[Probe(key)].first; }

size_t AttachPointIndex::SlotOf(Key key) {
  // Keeps at least half the slots unused, so that Probe comes to an end. With 64 slots, the 33rd
  // cell makes 2 * 33 = 66 and doubles the table. An empty table grows here before it is ever
  // probed.
  if (2 * (cellCount + 1) > table.size()) Grow();
  const size_t slot = Probe(key);
  if (table[slot].key == unused) {
    table[slot].key = key;
    ++cellCount;
  }
  return slot;
}

// Linear probing from a multiplicative hash, which spreads neighbouring cells apart.
size_t AttachPointIndex::Probe(Key key) const {
  const size_t mask = table.size() - 1;
  // Keeps the top bits of the product: with 64 slots it shifts by 64 - 6 = 58, leaving a slot from
  // 0 to 63.
  size_t slot = (key * 0x9E37'79B9'7F4A'7C15u) >> (64 - std::countr_zero(table.size()));
  while (table[slot].key != unused && table[slot].key != key) slot = (slot + 1) & mask;
  return slot;
}

void AttachPointIndex::Grow() {
  const size_t size = std::max(smallestTable, 2 * table.size());
  const std::vector<Cell> old = std::exchange(table, std::vector<Cell>(size));
  for (const Cell& cell : old) {
    // Only the heads move; the chains go by point number and stay as they are.
    if (cell.key != unused) table[Probe(cell.key)] = cell;
  }
}

void AttachPointIndex::TakeOut(int point) {
  const auto index = static_cast<size_t>(point);
  if (!isFiled[index]) return;
  // Follows the links themselves rather than the points, so a point at the head and one further on
  // are unlinked alike.
  int* link = &table[Probe(filedIn[index])].first;
  while (*link != point) link = &next[static_cast<size_t>(*link)];
  *link = next[index];
  isFiled[index] = false;
  --filedCount;
}

}  // namespace kastrell
