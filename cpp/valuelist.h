#pragma once
#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

// The entries of one list of a keyword value, in text order. An empty list
// holds no heap memory and takes one pointer in the value; entries are only
// ever appended. Compares equal to a double-ended queue with the same entries,
// the form in which the store's queries hand lists out.
template <typename T> class ValueList {
public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T *;
  using const_iterator = const T *;

  ValueList() = default;
  ValueList(const ValueList &other)
      : items(other.empty() ? nullptr : std::make_unique<std::vector<T>>(*other.items)) {}
  ValueList(ValueList &&) noexcept = default;
  ValueList &operator=(const ValueList &other) {
    if (this != &other)
      items = other.empty() ? nullptr : std::make_unique<std::vector<T>>(*other.items);
    return *this;
  }
  ValueList &operator=(ValueList &&) noexcept = default;

  void push_back(const T &entry) { Items().push_back(entry); }
  void push_back(T &&entry) { Items().push_back(std::move(entry)); }
  void clear() { items.reset(); }
  // Room for `count` entries; no heap use while `count` is 0.
  void reserve(size_type count) {
    if (count > 0)
      Items().reserve(count);
  }

  bool empty() const { return !items || items->empty(); }
  size_type size() const { return items ? items->size() : 0; }
  T &operator[](size_type i) { return (*items)[i]; }
  const T &operator[](size_type i) const { return (*items)[i]; }

  iterator begin() { return items ? items->data() : nullptr; }
  iterator end() { return begin() + size(); }
  const_iterator begin() const { return items ? items->data() : nullptr; }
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
  std::vector<T> &Items() {
    if (!items)
      items = std::make_unique<std::vector<T>>();
    return *items;
  }

  std::unique_ptr<std::vector<T>> items; // null while the list is empty
};
