/*
 * Keeps equal-sized blocks on a last-in, first-out free list: Take pops, Give pushes, and Take on
 * an empty list has AddSlab cut a new slab.
 */
#include "nodepool.h"

#include <map>

namespace {

constexpr std::size_t kSlabBytes = 64 * 1024;

} // namespace

// A free block holds the list link in its own bytes, so it must have room for a pointer.
BlockPool::BlockPool(const std::size_t blockSize)
    : size(blockSize < sizeof(FreeBlock) ? sizeof(FreeBlock) : blockSize) {}

BlockPool::~BlockPool() {
  for (void *const slab : slabs)
    ::operator delete(slab);
}

void *BlockPool::Take() {
  if (free == nullptr)
    AddSlab();
  FreeBlock *const block = free;
  free = block->next;
  return block;
}

void BlockPool::Give(void *const block) noexcept {
  FreeBlock *const given = static_cast<FreeBlock *>(block);
  given->next = free;
  free = given;
}

void BlockPool::AddSlab() {
  // A block larger than a slab gets one to itself; 48-byte blocks give 65536 / 48 = 1365.
  const std::size_t count = kSlabBytes / size > 0 ? kSlabBytes / size : 1;
  char *const slab = static_cast<char *>(::operator new(count *size));
  slabs.push_back(slab);
  // Linked from the last block back, so that blocks are taken in address order.
  for (std::size_t i = count; i-- > 0;)
    Give(slab + i * size);
}

BlockPool &PoolOfSize(const std::size_t blockSize) {
  // Map elements never move, so references handed out earlier survive new sizes.
  static auto *const pools = new std::map<std::size_t, BlockPool>();
  return pools->try_emplace(blockSize, blockSize).first->second;
}
