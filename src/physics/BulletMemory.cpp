#include "physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <new>

namespace fb {

namespace {
// Just before what Bullet sees, a block names its size class and where it starts. Plain
// `operator new` returns 16-byte aligned memory, which is what Bullet asks for; a block that
// must be aligned further is made to measure and not pooled.
constexpr std::size_t kHeader = 16;
constexpr std::size_t kSmallest = 32;
constexpr std::size_t kClasses = 16;  // 32 B .. 1 MiB; larger blocks go straight to the heap
constexpr std::uint32_t kUnpooled = 0xffffffffu;
// Small blocks come from the heap sixteen at a time, so a game that reaches a new peak of
// things touching at once rarely goes back to it.
constexpr std::size_t kSlabBlocks = 16;
constexpr std::size_t kSlabUpTo = 4096;

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::mutex lock;
  std::array<FreeBlock*, kClasses> free{};
};

Pool& pool() {
  static Pool p;
  return p;
}

std::uint32_t classOf(std::size_t size) {
  std::size_t capacity = kSmallest;
  for (std::uint32_t c = 0; c < kClasses; ++c, capacity *= 2) {
    if (size <= capacity) return c;
  }
  return kUnpooled;
}

std::size_t capacityOf(std::uint32_t c) {
  return kSmallest << c;
}

struct Header {
  std::uint32_t sizeClass;
  std::uint32_t offset;  // from the block's start to what Bullet sees
};

Header& headerOf(void* p) {
  return *(static_cast<Header*>(p) - 1);
}

void* unpooled(std::size_t size, std::size_t alignment) {
  char* base = static_cast<char*>(::operator new(size + alignment + sizeof(Header)));
  const auto start = reinterpret_cast<std::uintptr_t>(base);
  const std::uintptr_t at = (start + sizeof(Header) + alignment - 1) / alignment * alignment;
  void* p = base + (at - start);
  headerOf(p) = Header{kUnpooled, static_cast<std::uint32_t>(at - start)};
  return p;
}

// A block of class `c` from the heap; its slab's other blocks join the free list.
void* refill(Pool& p, std::uint32_t c) {
  std::size_t stride = kHeader + capacityOf(c);
  std::size_t count = capacityOf(c) <= kSlabUpTo ? kSlabBlocks : 1;
  const std::size_t bytes = count * stride;
  char* slab = static_cast<char*>(::operator new(bytes));
  for (std::size_t i = count; i-- > 1;) {
    auto* block = reinterpret_cast<FreeBlock*>(slab + i * stride);
    block->next = p.free[c];
    p.free[c] = block;
  }
  return slab;
}

void* btAllocate(std::size_t size, int alignment) {
  return BulletMemory::allocate(size, alignment);
}

void btRelease(void* p) {
  BulletMemory::release(p);
}

const bool installedAtStart = (BulletMemory::install(), true);
}  // namespace

void BulletMemory::install() {
  (void)installedAtStart;
  btAlignedAllocSetCustomAligned(btAllocate, btRelease);
}

void* BulletMemory::allocate(std::size_t size, int alignment) {
  std::uint32_t c = classOf(size);
  if (alignment > static_cast<int>(kHeader) || c == kUnpooled) {
    return unpooled(size, std::max<std::size_t>(static_cast<std::size_t>(alignment), kHeader));
  }
  void* base = nullptr;
  {
    Pool& pl = pool();
    std::lock_guard<std::mutex> hold(pl.lock);
    if (FreeBlock* block = pl.free[c]) {
      pl.free[c] = block->next;
      base = block;
    } else {
      base = refill(pl, c);
    }
  }
  void* p = static_cast<char*>(base) + kHeader;
  headerOf(p) = Header{c, static_cast<std::uint32_t>(kHeader)};
  return p;
}

void BulletMemory::release(void* p) noexcept {
  if (!p) return;
  Header h = headerOf(p);
  void* base = static_cast<char*>(p) - h.offset;
  if (h.sizeClass == kUnpooled) {
    ::operator delete(base);
    return;
  }
  Pool& pl = pool();
  std::lock_guard<std::mutex> hold(pl.lock);
  auto* block = static_cast<FreeBlock*>(base);
  block->next = pl.free[h.sizeClass];
  pl.free[h.sizeClass] = block;
}

std::size_t BulletMemory::freeBlocks() {
  Pool& p = pool();
  std::lock_guard<std::mutex> hold(p.lock);
  std::size_t n = 0;
  for (const FreeBlock* b : p.free) {
    for (; b; b = b->next) ++n;
  }
  return n;
}

}  // namespace fb
