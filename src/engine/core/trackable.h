#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include "engine/core/slab_allocator.h"

namespace kastrell {

/// Something whose end a Ref or an Event can notice.
class Trackable {
 public:
  enum class Life : std::uint8_t {
    Alive,
    Ending,  ///< Being torn down: references still work, but events no longer arrive.
    Gone,
  };

  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { *life = Life::Gone; }

  bool IsAlive() const { return *life == Life::Alive; }

  static void* operator new(std::size_t size) { return SlabHeap::Take(size); }
  static void operator delete(void* block, std::size_t size) { SlabHeap::Give(block, size); }
  // The slabs align to 16 bytes; a class that asks for more is given its own block.
  static void* operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
  }
  static void operator delete(void* block, std::size_t size, std::align_val_t alignment) {
    ::operator delete(block, size, alignment);
  }

  /// Outlives this object and tells what became of it.
  std::shared_ptr<const Life> LifeToken() const { return life; }

 protected:
  void SetLife(Life value) { *life = value; }

 private:
  std::shared_ptr<Life> life = std::allocate_shared<Life>(SlabAllocator<Life>(), Life::Alive);
};

}  // namespace kastrell
