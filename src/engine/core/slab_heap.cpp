#include "engine/core/slab_heap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <new>
#include <utility>

#include "engine/core/look_ahead.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace kastrell {
namespace {

constexpr std::size_t grain = 16;
constexpr std::size_t largest = 1024;  // bigger blocks come from the general heap
constexpr std::size_t chunkSize = 64 * 1024;
// Chunks are taken from the system this many at once, on large pages where the system has them:
// a pass over a big build then crosses a few pages rather than thousands.
constexpr std::size_t arenaSize = 64 * chunkSize;
constexpr std::align_val_t arenaAlignment{2 * 1024 * 1024};
constexpr std::size_t classCount = largest / grain;
constexpr std::size_t wordBits = 64;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool isShared = false;  // so that the address sanitizer still sees every block
#else
constexpr bool isShared = true;
#endif

}  // namespace

/// A chunk begins with this record, and its blocks follow. Its place is its address rounded down
/// to the chunk size.
struct SlabHeap::Chunk {
  static constexpr std::size_t mostBlocks = chunkSize / grain;

  std::size_t blockSize;
  std::size_t place;  ///< In its size class's list.
  std::size_t freeCount;
  std::size_t firstFreeWord = 0;  ///< No word before it has a free block.
  std::array<std::uint64_t, mostBlocks / wordBits> isFree{};

  static constexpr std::size_t FirstBlock() {
    return (sizeof(Chunk) + cacheLineSize - 1) / cacheLineSize * cacheLineSize;
  }

  explicit Chunk(std::size_t blockSize)
      : blockSize(blockSize), place(0), freeCount((chunkSize - FirstBlock()) / blockSize) {
    for (std::size_t i = 0; i < freeCount; ++i) isFree[i / wordBits] |= 1ull << (i % wordBits);
  }

  static Chunk& Of(void* block) {
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    return *reinterpret_cast<Chunk*>(address & ~(chunkSize - 1));
  }

  char* Base() { return reinterpret_cast<char*>(this) + FirstBlock(); }

  void* Take() {
    while (isFree[firstFreeWord] == 0) ++firstFreeWord;
    std::uint64_t& word = isFree[firstFreeWord];
    const auto bit = static_cast<std::size_t>(std::countr_zero(word));
    word &= word - 1;
    --freeCount;
    return Base() + (firstFreeWord * wordBits + bit) * blockSize;
  }

  void Give(void* block) {
    const auto index = static_cast<std::size_t>(static_cast<char*>(block) - Base()) / blockSize;
    isFree[index / wordBits] |= 1ull << (index % wordBits);
    firstFreeWord = std::min(firstFreeWord, index / wordBits);
    ++freeCount;
  }
};

SlabHeap::SlabHeap() : classes(classCount) {}

SlabHeap::~SlabHeap() {
  for (char* arena : arenas) ::operator delete(arena, arenaSize, arenaAlignment);
}

SlabHeap::SizeClass* SlabHeap::ClassOf(std::size_t size) {
  return size == 0 || size > largest ? nullptr : &classes[(size - 1) / grain];
}

void* SlabHeap::Allocate(std::size_t size) {
  SizeClass* sizeClass = ClassOf(size);
  if (!sizeClass) return ::operator new(size);
  auto& chunks = sizeClass->chunks;
  std::size_t& first = sizeClass->firstWithRoom;
  while (first < chunks.size() && chunks[first]->freeCount == 0) ++first;
  Chunk& chunk = first < chunks.size() ? *chunks[first]
                                       : AddChunk(*sizeClass, (size + grain - 1) / grain * grain);
  return chunk.Take();
}

void SlabHeap::Free(void* block, std::size_t size) noexcept {
  SizeClass* sizeClass = ClassOf(size);
  if (!sizeClass) return ::operator delete(block, size);
  Chunk& chunk = Chunk::Of(block);
  chunk.Give(block);
  sizeClass->firstWithRoom = std::min(sizeClass->firstWithRoom, chunk.place);
}

SlabHeap::Chunk& SlabHeap::AddChunk(SizeClass& sizeClass, std::size_t blockSize) {
  if (nextChunk == arenaEnd) {
    // The chunks of one arena are handed out in rising order, so the blocks made one after
    // another rise too.
    nextChunk = static_cast<char*>(::operator new(arenaSize, arenaAlignment));
#if defined(MADV_HUGEPAGE)
    madvise(nextChunk, arenaSize, MADV_HUGEPAGE);  // only a hint
#endif
    arenaEnd = nextChunk + arenaSize;
    arenas.push_back(nextChunk);
  }
  Chunk* chunk = new (std::exchange(nextChunk, nextChunk + chunkSize)) Chunk(blockSize);
  auto& chunks = sizeClass.chunks;
  const auto at = chunks.insert(std::ranges::upper_bound(chunks, chunk), chunk);
  for (auto each = at; each != chunks.end(); ++each)
    (*each)->place = static_cast<std::size_t>(each - chunks.begin());
  sizeClass.firstWithRoom = chunk->place;
  return *chunk;
}

SlabHeap& SlabHeap::Shared() {
  // Never destroyed: objects may still be freed while the program ends.
  static SlabHeap& shared = *new SlabHeap;
  return shared;
}

void* SlabHeap::Take(std::size_t size) {
  return isShared ? Shared().Allocate(size) : ::operator new(size);
}

void SlabHeap::Give(void* block, std::size_t size) noexcept {
  isShared ? Shared().Free(block, size) : ::operator delete(block, size);
}

}  // namespace kastrell
