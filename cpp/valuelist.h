#pragma once
#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

// The entries of one list of a keyword value, in text order. A list that never
// held an entry holds no heap memory and takes one pointer in the value;
// entries are only ever appended. A copy shares the entries of its original until either is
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
  ValueList(const ValueList &other) : shared(other.shared) {
    if (shared)
      ++shared->owners;
  }
  ValueList(ValueList &&other) noexcept : shared(std::exchange(other.shared, nullptr)) {}
  ValueList &operator=(const ValueList &other) {
    ValueList copy(other);
    std::swap(shared, copy.shared);
    return *this;
  }
  ValueList &operator=(ValueList &&other) noexcept {
    if (this != &other) {
      Release();
      shared = std::exchange(other.shared, nullptr);
    }
    return *this;
  }
  ~ValueList() { Release(); }

  void push_back(const T &entry) { Own().push_back(entry); }
  void push_back(T &&entry) { Own().push_back(std::move(entry)); }
  // Drops the entries; a list that shares none keeps their room for the next.
  void clear() {
    if (shared && shared->owners == 1) {
      shared->items.clear();
      return;
    }
    Release();
    shared = nullptr;
  }
  // Room for `count` entries; no heap use while `count` is 0.
  void reserve(size_type count) {
    if (count > 0)
      Own().reserve(count);
  }

  bool empty() const { return !shared || shared->items.empty(); }
  size_type size() const { return shared ? shared->items.size() : 0; }
  T &operator[](size_type i) { return Own()[i]; }
  const T &operator[](size_type i) const { return shared->items[i]; }

  iterator begin() { return shared ? Own().data() : nullptr; }
  iterator end() { return begin() + size(); }
  const_iterator begin() const { return shared ? shared->items.data() : nullptr; }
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
  struct Entries {
    std::size_t owners = 1;
    std::vector<T> items;
  };

  // The entries for a change: made when the list has none, copied first when
  // another list shares them.
  std::vector<T> &Own() {
    if (!shared) {
      shared = new Entries();
    } else if (shared->owners > 1) {
      Entries *copy = new Entries{1, shared->items};
      --shared->owners;
      shared = copy;
    }
    return shared->items;
  }

  void Release() {
    if (shared && --shared->owners == 0)
      delete shared;
  }

  Entries *shared = nullptr; // null while the list is empty
};
