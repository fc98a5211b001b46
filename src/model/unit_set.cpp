/*
 * Keeps an array of units and a hash table of their array indices in step. An index stays good
 * while ends are trimmed and shifts only when inner holes are closed up, which is why that step
 * files every unit again.
 */
#include "model/unit_set.h"

#include <algorithm>
#include <utility>

namespace kastrell {

void UnitSet::Add(const Ref<SelectableUnit>& unit) {
  const void* identity = unit.Identity();
  if (!identity || Contains(unit)) return;
  // At most 5/8 full, so that a search meets a free slot soon.
  if ((size() + 1) * 8 > slots.size() * 5) Refile(std::max<size_t>(16, slots.size() * 2));
  // The table must have grown by now, as Put needs a free slot. In 16 slots the tenth unit still
  // fits (80 is not above 80); the eleventh doubles them.
  Put(identity, static_cast<std::uint32_t>(units.size()));
  units.push_back(unit);
  ++revision;
}

Ref<SelectableUnit> UnitSet::Take(const Ref<SelectableUnit>& unit) {
  const size_t slot = Find(unit.Identity());
  if (slot == notFound) return nullptr;
  // The place is read before Free, which may move another entry into this slot.
  Ref<SelectableUnit> taken = std::exchange(units[slots[slot].place], nullptr);
  ++holes;
  Free(slot);
  TrimEnds();
  if (holes > size()) CloseHoles();
  ++revision;
  return taken;
}

void UnitSet::Clear() {
  // An empty array means an empty table too, since each removal frees its slot.
  if (!units.empty()) std::ranges::fill(slots, Slot{});
  units.clear();
  front = holes = 0;
  ++revision;
}

size_t UnitSet::Home(const void* identity) const {
  // The multiplication spreads the address's bits, whose lowest are the same for all.
  const auto mixed = reinterpret_cast<std::uintptr_t>(identity) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(mixed >> 32) & (slots.size() - 1);
}

size_t UnitSet::Find(const void* identity) const {
  if (!identity || slots.empty()) return notFound;
  for (size_t slot = Home(identity); slots[slot].identity; slot = Next(slot)) {
    if (slots[slot].identity == identity) return slot;
  }
  return notFound;
}

void UnitSet::Put(const void* identity, std::uint32_t place) {
  size_t slot = Home(identity);
  while (slots[slot].identity) slot = Next(slot);
  slots[slot] = {identity, place};
}

void UnitSet::Free(size_t slot) {
  size_t hole = slot;
  for (size_t next = Next(hole); slots[next].identity; next = Next(next)) {
    // An entry may fill the hole unless its home lies after the hole, up to the entry itself.
    const size_t home = Home(slots[next].identity);
    // With the hole at 5, an entry at 7 stays if its home is 6 and moves if it is 4. The second
    // form covers a run that wraps past the last slot.
    const bool staysPut = hole < next ? hole < home && home <= next : hole < home || home <= next;
    if (staysPut) continue;
    slots[hole] = slots[next];
    hole = next;
  }
  slots[hole] = {};
}

void UnitSet::TrimEnds() {
  for (; front < units.size() && IsHole(units[front]); ++front) --holes;
  while (units.size() > front && IsHole(units.back())) {
    units.pop_back();
    --holes;
  }
  if (units.size() == front) {
    units.clear();
    front = 0;
  }
}

void UnitSet::CloseHoles() {
  // This also drops the holes before the front, so both counters return to zero.
  std::erase_if(units, IsHole);
  front = holes = 0;
  Refile(slots.size());
}

void UnitSet::Refile(size_t slotCount) {
  slots.assign(slotCount, {});
  for (size_t place = 0; place < units.size(); ++place) {
    if (!IsHole(units[place])) Put(units[place].Identity(), static_cast<std::uint32_t>(place));
  }
}

}  // namespace kastrell
