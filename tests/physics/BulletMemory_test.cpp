/*
 * Exercises the pooled allocator behind Bullet by watching its count of free blocks. The pool is
 * shared by the whole process, so the tests compare the count with one read moments earlier and
 * not with a fixed number. Each block taken is released again.
 */
#include "physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace fb {
namespace {

std::uintptr_t address(const void* p) {
  return reinterpret_cast<std::uintptr_t>(p);
}

TEST(BulletMemoryTest, BlocksAreAlignedAndWritableAcrossSizes) {
  struct Case {
    std::size_t size;
    int alignment;
  };
  const Case cases[] = {{1, 16},    {16, 16},       {33, 16}, {1000, 16},
                        {4096, 16}, {3u << 20, 16}, {48, 64}, {5000, 128}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " bytes aligned to " << c.alignment);
    void* p = BulletMemory::allocate(c.size, c.alignment);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(address(p) % static_cast<std::uintptr_t>(c.alignment), 0u);
    // Fills the whole block, so the size asked for has to be usable and not just the first bytes.
    std::memset(p, 0xab, c.size);
    BulletMemory::release(p);
  }
}

TEST(BulletMemoryTest, AFreedBlockServesTheNextOfItsSize) {
  void* first = BulletMemory::allocate(200, 16);
  // Read while the block is still out, so releasing it must raise the count by exactly one.
  std::size_t held = BulletMemory::freeBlocks();
  BulletMemory::release(first);
  EXPECT_EQ(BulletMemory::freeBlocks(), held + 1);
  // Any size in the same class takes it back; nothing new comes from the heap.
  void* again = BulletMemory::allocate(150, 16);
  EXPECT_EQ(again, first);
  EXPECT_EQ(BulletMemory::freeBlocks(), held);
  BulletMemory::release(again);
}

TEST(BulletMemoryTest, BulletItselfAllocatesFromThePool) {
  void* p = btAlignedAlloc(300, 16);
  std::size_t held = BulletMemory::freeBlocks();
  btAlignedFree(p);
  EXPECT_EQ(BulletMemory::freeBlocks(), held + 1);
  BulletMemory::release(BulletMemory::allocate(300, 16));
}

TEST(BulletMemoryTest, LargeAndOverAlignedBlocksAreNotKept) {
  std::size_t held = BulletMemory::freeBlocks();
  // 4 MiB is kept out by its size, while the 64 bytes below are kept out by their alignment alone.
  BulletMemory::release(BulletMemory::allocate(4u << 20, 16));
  BulletMemory::release(BulletMemory::allocate(64, 64));
  EXPECT_EQ(BulletMemory::freeBlocks(), held);
  BulletMemory::release(nullptr);
}

}  // namespace
}  // namespace fb
