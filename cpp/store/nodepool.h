#pragma once
#include <cstddef>
#include <new>
#include <vector>

// Blocks of one size for the nodes of the store's keyword maps, cut from
// large slabs and handed back to a free list, so that the many small nodes of
// a store cost neither a heap call each nor the heap's bookkeeping. The slabs
// stay for the next store of the run: the pools the maps use live as long as
// the program. Under AddressSanitizer every block is
// its own heap allocation, so that a node used after it is freed is caught.
class BlockPool {
public:
  explicit BlockPool(std::size_t blockSize);
  ~BlockPool(); // frees the slabs: no block may be in use
  BlockPool(const BlockPool &) = delete;
  BlockPool &operator=(const BlockPool &) = delete;

  void *Take();
  void Give(void *block) noexcept;

private:
  struct FreeBlock {
    FreeBlock *next;
  };

  void AddSlab();

  std::size_t size;
  FreeBlock *free = nullptr;
  std::vector<void *> slabs;
};

// The pool of the blocks of a size; made on first use and never destroyed,
// so that maps destroyed at exit may still give their nodes back.
BlockPool &PoolOfSize(std::size_t blockSize);

// An allocator that takes single nodes from the pool of their size; arrays go
// to the heap. Stateless: every instance may free what another allocated.
template <typename T> class PoolAllocator {
public:
  using value_type = T;

  PoolAllocator() noexcept = default;
  template <typename U> PoolAllocator(const PoolAllocator<U> &) noexcept {}

  T *allocate(const std::size_t n) {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<T *>(::operator new(n * sizeof(T)));
#else
    if (n != 1)
      return static_cast<T *>(::operator new(n * sizeof(T)));
    return static_cast<T *>(Pool().Take());
#endif
  }

  void deallocate(T *const p, const std::size_t n) noexcept {
#if defined(__SANITIZE_ADDRESS__)
    (void)n;
    ::operator delete(p);
#else
    if (n != 1)
      ::operator delete(p);
    else
      Pool().Give(p);
#endif
  }

  friend bool operator==(const PoolAllocator &, const PoolAllocator &) { return true; }
  friend bool operator!=(const PoolAllocator &, const PoolAllocator &) { return false; }

private:
  static_assert(alignof(T) <= alignof(std::max_align_t), "slabs are aligned like heap memory");

  static BlockPool &Pool() {
    static BlockPool &pool = PoolOfSize(BlockSize());
    return pool;
  }
  // A multiple of the alignment of T by the rules of sizeof: blocks placed
  // one after another stay aligned.
  static constexpr std::size_t BlockSize() { return sizeof(T); }
};
