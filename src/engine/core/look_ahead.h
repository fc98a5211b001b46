#pragma once

#include <cstddef>
#include <iterator>

namespace kastrell {

/// Visits `items` in order, asking for the memory of those ahead first. A walk over a build too big
/// for the processor's caches otherwise waits on memory at each step from an item to what it points
/// to, one item after another, while the processor could wait on many at once.
///
/// `far(item)` is called `2 * distance` visits before `visit(item)`, and asks for the memory that
/// the item points to. `near(item)` is called `distance` visits before, when that has arrived, and
/// may follow those pointers to ask for what they point to in turn.
template <class Range, class Far, class Near, class Visit>
void VisitAhead(Range&& items, Far far, Near near, Visit visit, int distance = 8) {
  const auto end = std::end(items);
  auto farAt = std::begin(items);
  auto nearAt = farAt;
  // The first ones are asked for at once, which still spares waiting on them one by one.
  for (int lead = 0; lead < 2 * distance && farAt != end; ++lead) far(*farAt++);
  for (int lead = 0; lead < distance && nearAt != end; ++lead) near(*nearAt++);
  for (auto&& item : items) {
    if (farAt != end) far(*farAt++);
    if (nearAt != end) near(*nearAt++);
    visit(item);
  }
}

/// The processor fetches memory in lines of this many bytes.
inline constexpr std::size_t cacheLineSize = 64;

/// Asks for the cache line that holds `*address`, without waiting for it.
inline void Prefetch(const void* address) {
  __builtin_prefetch(address);
  // A prefetch has no effect that the compiler sees, so a function that does little else would be
  // taken for one without effect, and its calls dropped.
  asm volatile("" : : "r"(address));
}

}  // namespace kastrell
