/*
 * Hands out blocks in 64-byte steps and keeps released ones in a linked list per size class;
 * larger requests go straight to the heap.
 */
#include "engine/FramePool.h"

#include <array>
#include <new>

namespace fb {

namespace {
constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled

struct FreeBlock {
  FreeBlock* next;
};

std::array<FreeBlock*, kClasses>& freeLists() {
  static std::array<FreeBlock*, kClasses> lists{};
  return lists;
}

std::size_t classOf(std::size_t size) {
  // Rounds up: 100 bytes give (100 + 63) / 64 = 2, a 128-byte block.
  return (size + kStep - 1) / kStep;
}
}  // namespace

void* FramePool::allocate(std::size_t size) {
  std::size_t c = classOf(size);
  if (c >= kClasses) return ::operator new(size);
  FreeBlock*& head = freeLists()[c];
  if (head) {
    FreeBlock* block = head;
    head = block->next;
    return block;
  }
  return ::operator new(c* kStep);
}

void FramePool::release(void* p, std::size_t size) noexcept {
  // The size must match the one given to allocate, since it alone picks the list or the heap.
  std::size_t c = classOf(size);
  if (c >= kClasses) {
    ::operator delete(p);
    return;
  }
  auto* block = static_cast<FreeBlock*>(p);
  block->next = freeLists()[c];
  freeLists()[c] = block;
}

}  // namespace fb
