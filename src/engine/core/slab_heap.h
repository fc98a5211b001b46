#pragma once

#include <cstddef>
#include <vector>

namespace kastrell {

/// Memory for the scene's objects and components. Blocks of one size lie side by side, away from
/// everything else, and a new block takes the lowest free place, so that what is made one after
/// another lies in memory in that order, also where an earlier scene's blocks are used again. A
/// pass over thousands of parts then reads memory in order rather than a page for each part.
/// Main thread only.
class SlabHeap {
 public:
  SlabHeap();
  ~SlabHeap();
  SlabHeap(const SlabHeap&) = delete;
  SlabHeap& operator=(const SlabHeap&) = delete;

  void* Allocate(std::size_t size);
  /// `size` is the one that the block was allocated with.
  void Free(void* block, std::size_t size) noexcept;

  /// The heap of the scene's objects, or the general heap in a build that checks every block.
  static void* Take(std::size_t size);
  static void Give(void* block, std::size_t size) noexcept;

 private:
  struct Chunk;
  struct SizeClass {
    std::vector<Chunk*> chunks;  ///< By address.
    std::size_t firstWithRoom = 0;
  };

  static SlabHeap& Shared();
  /// None for a size that the general heap serves.
  SizeClass* ClassOf(std::size_t size);
  Chunk& AddChunk(SizeClass& sizeClass, std::size_t blockSize);

  std::vector<SizeClass> classes;
  std::vector<char*> arenas;
  char* nextChunk = nullptr;
  char* arenaEnd = nullptr;
};

}  // namespace kastrell
