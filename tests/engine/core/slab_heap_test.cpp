#include "engine/core/slab_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <vector>

#include "engine/core/object.h"
#include "support/app_fixture.h"

namespace kastrell {
namespace {

std::uintptr_t Address(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

// What a pass over many parts relies on: blocks of one size come out in rising order, also once
// an earlier batch freed in any order left holes all over the heap.
TEST(SlabHeapTest, BlocksFreedInAnyOrderAreTakenAgainLowestFirst) {
  for (const std::size_t size : {8, 40, 312, 1024}) {
    SlabHeap heap;
    std::vector<void*> blocks(3000);
    for (void*& block : blocks) block = heap.Allocate(size);
    EXPECT_TRUE(std::ranges::is_sorted(blocks, {}, Address)) << size << " bytes";

    std::mt19937 random(static_cast<unsigned>(size));
    std::ranges::shuffle(blocks, random);
    std::vector<void*> holes(blocks.begin(), blocks.begin() + 1000);
    for (void* block : holes) heap.Free(block, size);
    std::ranges::sort(holes, {}, Address);

    std::vector<void*> again(holes.size());
    for (void*& block : again) block = heap.Allocate(size);
    EXPECT_EQ(again, holes) << size << " bytes";
    for (void* block : blocks) heap.Free(block, size);
  }
}

// Mixed sizes, some past the pooled ones, allocated and freed at random: no two live blocks share
// a byte, and each keeps what was written into it.
TEST(SlabHeapTest, LiveBlocksNeverOverlapAndKeepTheirContents) {
  constexpr std::size_t sizes[] = {1, 16, 17, 100, 312, 1000, 1024, 1025, 4000};
  for (const unsigned seed : {1u, 2u, 3u}) {
    SlabHeap heap;
    std::mt19937 random(seed);
    struct Live {
      std::size_t size;
      unsigned char fill;
    };
    std::map<std::uintptr_t, Live> live;
    const auto release = [&](std::map<std::uintptr_t, Live>::iterator at) {
      auto* bytes = reinterpret_cast<unsigned char*>(at->first);
      const auto kept = std::count(bytes, bytes + at->second.size, at->second.fill);
      ASSERT_EQ(kept, static_cast<std::ptrdiff_t>(at->second.size)) << "seed " << seed;
      heap.Free(bytes, at->second.size);
      live.erase(at);
    };
    for (int round = 0; round < 20000; ++round) {
      if (!live.empty() && random() % 5 < 2) {
        auto at = live.begin();
        std::advance(at, random() % live.size());
        release(at);
        continue;
      }
      const std::size_t size = sizes[random() % std::size(sizes)];
      void* block = heap.Allocate(size);
      const std::uintptr_t at = Address(block);
      ASSERT_EQ(at % 16, 0u) << "seed " << seed << ", round " << round;
      const auto after = live.lower_bound(at);
      ASSERT_TRUE(after == live.end() || after->first >= at + size) << "round " << round;
      ASSERT_TRUE(after == live.begin() ||
                  std::prev(after)->first + std::prev(after)->second.size <= at)
          << "seed " << seed << ", round " << round;
      const auto fill = static_cast<unsigned char>(random());
      std::memset(block, fill, size);
      live.emplace(at, Live{size, fill});
    }
    while (!live.empty()) release(live.begin());
  }
}

using SlabHeapSceneTest = AppFixture;

// A build opened after another is made in the memory that the first one left.
TEST_F(SlabHeapSceneTest, ObjectsMadeAfterAClosedSceneLieInTheOrderTheyWereMade) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "this build gives every object its own block of the general heap";
#endif
  const auto make = [] {
    std::vector<Object*> made;
    for (int i = 0; i < 2000; ++i) made.push_back(&Object::Create("Part " + std::to_string(i)));
    return made;
  };
  std::vector<Object*> first = make();
  std::mt19937 random(7);
  std::ranges::shuffle(first, random);
  for (Object* object : first) object->DestroyNow();

  const std::vector<Object*> second = make();
  EXPECT_TRUE(std::ranges::is_sorted(second, {}, Address));
}

}  // namespace
}  // namespace kastrell
