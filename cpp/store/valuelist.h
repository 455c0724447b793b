#pragma once
#include <algorithm>
#include <cstddef>
#include <deque>
#include <new>
#include <utility>

// The entries of one list of a keyword value, in text order. A list that never
// held an entry holds no heap memory and takes one pointer in the value; the
// entries of a list live in one heap block together with their count; entries
// are only ever appended. A copy shares the entries of its original until either is
// changed, so that every object's copy of a class default costs no memory.
// Compares equal to a double-ended queue with the same entries, the form in
// which the store's queries hand lists out.
template <typename T> class ValueList {
public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T *;
  using const_iterator = const T *;

  ValueList() = default;
  ValueList(const ValueList &other) : block(other.block) {
    if (block)
      ++block->owners;
  }
  ValueList(ValueList &&other) noexcept : block(std::exchange(other.block, nullptr)) {}
  ValueList &operator=(const ValueList &other) {
    ValueList copy(other);
    std::swap(block, copy.block);
    return *this;
  }
  ValueList &operator=(ValueList &&other) noexcept {
    if (this != &other) {
      Release();
      block = std::exchange(other.block, nullptr);
    }
    return *this;
  }
  ~ValueList() { Release(); }

  void push_back(const T &entry) {
    if (HasRoom()) {
      new (Items() + block->size) T(entry);
      ++block->size;
      return;
    }
    push_back(T(entry)); // the entry may be one of ours, which growing moves
  }
  void push_back(T &&entry) {
    if (!HasRoom()) {
      T taken(std::move(entry));
      Own(size() + 1);
      new (Items() + block->size) T(std::move(taken));
    } else {
      new (Items() + block->size) T(std::move(entry));
    }
    ++block->size;
  }
  // Drops the entries; a list that shares none keeps their room for the next.
  void clear() {
    if (block && block->owners == 1) {
      DestroyItems(*block);
      block->size = 0;
      return;
    }
    Release();
    block = nullptr;
  }
  // Room for `count` entries; no heap use while `count` is 0.
  void reserve(size_type count) {
    if (count > 0)
      Own(count);
  }

  bool empty() const { return !block || block->size == 0; }
  size_type size() const { return block ? block->size : 0; }
  // Room the list has without growing (0 without a block).
  size_type capacity() const { return block ? block->capacity : 0; }
  T &operator[](size_type i) { return begin()[i]; }
  const T &operator[](size_type i) const { return Items()[i]; }

  iterator begin() {
    if (!block)
      return nullptr;
    Own(block->size);
    return Items();
  }
  iterator end() { return begin() + size(); }
  const_iterator begin() const { return block ? Items() : nullptr; }
  const_iterator end() const { return begin() + size(); }

  std::deque<T> ToDeque() const { return std::deque<T>(begin(), end()); }

  friend bool operator==(const ValueList &a, const ValueList &b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }
  friend bool operator==(const ValueList &a, const std::deque<T> &b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }
  friend bool operator==(const std::deque<T> &a, const ValueList &b) { return b == a; }
  friend bool operator!=(const ValueList &a, const ValueList &b) { return !(a == b); }
  friend bool operator!=(const ValueList &a, const std::deque<T> &b) { return !(a == b); }
  friend bool operator!=(const std::deque<T> &a, const ValueList &b) { return !(b == a); }

private:
  // The heap block: this header, then room for `capacity` entries.
  struct alignas(T) alignas(std::size_t) Block {
    std::size_t owners;
    std::size_t size;
    std::size_t capacity;
  };

  bool HasRoom() const { return block && block->owners == 1 && block->size < block->capacity; }
  T *Items() const { return reinterpret_cast<T *>(block + 1); }
  static T *ItemsOf(Block *of) { return reinterpret_cast<T *>(of + 1); }

  static Block *NewBlock(const std::size_t capacity) {
    void *const room = ::operator new(sizeof(Block) + capacity * sizeof(T));
    return new (room) Block{1, 0, capacity};
  }
  static void DestroyItems(Block &of) {
    T *const items = ItemsOf(&of);
    for (std::size_t i = 0; i < of.size; ++i)
      items[i].~T();
  }

  // The block made ours, unshared, with room for at least `count` entries:
  // made when the list has none, copied first when another list shares it,
  // moved into a larger one when it is too small.
  void Own(const std::size_t count) {
    if (block && block->owners == 1 && block->capacity >= count)
      return;
    const std::size_t held = size();
    std::size_t capacity = std::max(count, held);
    if (block && block->owners == 1)
      capacity = std::max(capacity, 2 * block->capacity); // growth by doubling
    Block *const fresh = NewBlock(capacity);
    T *const to = ItemsOf(fresh);
    if (block) {
      T *const from = Items();
      if (block->owners == 1) {
        for (std::size_t i = 0; i < held; ++i) {
          new (to + i) T(std::move(from[i]));
          from[i].~T();
        }
        block->size = 0;
      } else {
        for (std::size_t i = 0; i < held; ++i)
          new (to + i) T(from[i]);
      }
    }
    fresh->size = held;
    Release();
    block = fresh;
  }

  void Release() {
    if (block && --block->owners == 0) {
      DestroyItems(*block);
      block->~Block();
      ::operator delete(block);
    }
  }

  Block *block = nullptr; // null while the list never held an entry
};
