#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/slab_heap.h"

namespace kastrell {

/// For the containers and shared blocks that belong with the scene's objects, so that they lie in
/// memory beside those made with them.
template <class T>
struct SlabAllocator {
  using value_type = T;

  SlabAllocator() = default;
  template <class U>
  SlabAllocator(const SlabAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(SlabHeap::Take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept {
    SlabHeap::Give(block, count * sizeof(T));
  }
  template <class U>
  bool operator==(const SlabAllocator<U>& /*other*/) const {
    return true;
  }
};

template <class T>
using SlabVector = std::vector<T, SlabAllocator<T>>;

}  // namespace kastrell
