// The test binary's global operator new and delete: malloc and free beneath,
// with a count of the large blocks. The sanitizers still watch every block,
// since their malloc is the one called; only the pairing of new with delete
// is no longer theirs to check.
#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace korvel::testing {
namespace {

// A relaxed counter suffices because only the total matters; no other data is ordered by it.
std::atomic<std::size_t> largeAllocations{0};

// A zero-byte request becomes a one-byte block. malloc(0) may return null, which operator new
// would turn into bad_alloc, whereas new of zero bytes must succeed with a distinct pointer.
void* Allocate(std::size_t size) noexcept {
  if (size >= kLargeAllocationBytes) largeAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}

// A block is counted by its requested size, before rounding. For example, 100 bytes at alignment
// 64 are allocated as 128.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
  if (size >= kLargeAllocationBytes) largeAllocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(align, (size + align - 1) / align * align);
}

// A null block from malloc becomes bad_alloc here, as the throwing forms of new require. The
// nothrow forms call Allocate directly and pass the null back.
void* AllocateOrThrow(std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}

void* AllocateAlignedOrThrow(std::size_t size, std::align_val_t alignment) {
  if (void* block = AllocateAligned(size, alignment)) return block;
  throw std::bad_alloc();
}

}  // namespace

// The count only grows, so the difference of two readings is the number of large blocks asked for
// in between, on any thread.
std::size_t LargeAllocations() {
  return largeAllocations.load(std::memory_order_relaxed);
}

}  // namespace korvel::testing

using korvel::testing::AllocateAligned;
using korvel::testing::AllocateAlignedOrThrow;
using korvel::testing::AllocateOrThrow;

// Plain and array new share one path; only the nothrow and aligned variants differ, each in the
// way it reports failure.
void* operator new(std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
  return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return korvel::testing::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return korvel::testing::Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateAlignedOrThrow(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateAlignedOrThrow(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, alignment);
}

// Every form of new above draws from malloc or aligned_alloc, and free releases blocks from
// either. So each delete ignores any size or alignment argument and simply frees.
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(block);
}
