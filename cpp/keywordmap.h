#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "internedtext.h"
#include "keywordslots.h"
#include "keywordvalue.h"
#include "nodepool.h"

// Keyword values of one object by keyword name, walked in ascending byte
// order of the names (the order the model writers and the final resolution
// walk). The values the object holds live in a map of pooled nodes, each name
// kept once for all objects. Once the map knows its object's class (by the
// first lookup by slot, or by Fill) it also finds each class keyword by its
// slot. Once filled, a class keyword the object holds no value for reads as
// the class's shared default, and becomes a value of the object's own when it
// is asked for to write: the non-const finders, operator[], at, the non-const
// walk and WritableAt.
class KeywordMap {
  using Tree = std::map<InternedText, KeywordValue, std::less<>,
                        PoolAllocator<std::pair<const InternedText, KeywordValue>>>;

public:
  using key_type = Tree::key_type;
  using mapped_type = Tree::mapped_type;
  using value_type = Tree::value_type;
  using size_type = Tree::size_type;
  using iterator = Tree::iterator;
  using node_type = Tree::node_type;

  // What a const walk shows: a name and its value.
  struct Entry {
    const InternedText &first;
    const KeywordValue &second;
  };
  class const_iterator;

  KeywordMap() = default;
  KeywordMap(const KeywordMap &other);
  KeywordMap(KeywordMap &&other) noexcept;
  KeywordMap &operator=(const KeywordMap &other);
  KeywordMap &operator=(KeywordMap &&other) noexcept;
  ~KeywordMap() = default;

  // The non-const walk first makes every default the object's own.
  iterator begin();
  iterator end() { return tree.end(); }
  const_iterator begin() const;
  const_iterator end() const;
  size_type size() const { return tree.size() + (Filled() ? defaulted : 0); }
  bool empty() const { return size() == 0; }

  iterator find(std::string_view name);
  const_iterator find(std::string_view name) const;
  size_type count(std::string_view name) const;
  KeywordValue &at(std::string_view name);
  const KeywordValue &at(std::string_view name) const;
  KeywordValue &operator[](std::string_view name);

  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const key_type &key, Args &&...args) {
    Own(key);
    auto added = tree.try_emplace(key, std::forward<Args>(args)...);
    if (added.second)
      Track(added.first);
    return added;
  }
  template <typename K, typename... Args>
  std::pair<iterator, bool> emplace(K &&key, Args &&...args) {
    return try_emplace(key_type(std::forward<K>(key)), std::forward<Args>(args)...);
  }
  std::pair<iterator, bool> insert(value_type &&entry);
  iterator insert(node_type &&node);

  void clear();
  size_type erase(std::string_view name);
  iterator erase(iterator at);
  node_type extract(iterator at);

  // Takes the class's slots when the map has none yet; then marks the map
  // filled: every class keyword it holds no value for reads as its default
  // (a keyword removed since reads so again). With slots of another reading
  // of the definitions, copies their defaults in instead.
  void Fill(const std::shared_ptr<const KeywordSlots> &classSlots);
  // Defaults read from now on with their code positions (see KeywordSlots).
  void ResolveCodes();

  // The value of the keyword at `slot` of the class of `classSlots`; null
  // when the object lacks it. WritableAt makes a default the object's own.
  const KeywordValue *FindAt(const std::shared_ptr<const KeywordSlots> &classSlots,
                             std::size_t slot) const;
  KeywordValue *WritableAt(const std::shared_ptr<const KeywordSlots> &classSlots, std::size_t slot);

private:
  enum class Defaults : unsigned char { kNone, kRaw, kWithCodes };

  bool Filled() const { return defaults != Defaults::kNone; }
  const KeywordValue &Default(std::size_t slot) const {
    return layout->Default(slot, defaults == Defaults::kWithCodes);
  }
  void Attach(const std::shared_ptr<const KeywordSlots> &classSlots) const;
  KeywordValue *OwnSlot(std::size_t slot);
  void Own(std::string_view name);
  void OwnAll();
  void Track(iterator at);
  bool Untrack(std::string_view name);
  void Swap(KeywordMap &other) noexcept;

  Tree tree;
  // The class's slots and, by slot, the object's value in the tree, null (the
  // default once filled, else none) or Absent() (removed after the fill).
  mutable std::shared_ptr<const KeywordSlots> layout;
  mutable std::vector<KeywordValue *> slots;
  mutable size_type owned = 0; // slots that point into the tree
  size_type defaulted = 0;     // null slots while filled
  Defaults defaults = Defaults::kNone;
};

class KeywordMap::const_iterator {
public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = Entry;
  using difference_type = std::ptrdiff_t;
  using pointer = const Entry *;
  using reference = const Entry &;

  const_iterator() = default;
  const_iterator(const const_iterator &other)
      : map(other.map), tree(other.tree), slot(other.slot), slotsOnly(other.slotsOnly),
        fromTree(other.fromTree) {
    if (other.entry)
      entry.emplace(*other.entry);
  }
  const_iterator &operator=(const const_iterator &other) {
    if (this != &other) {
      map = other.map;
      tree = other.tree;
      slot = other.slot;
      slotsOnly = other.slotsOnly;
      fromTree = other.fromTree;
      entry.reset();
      if (other.entry)
        entry.emplace(*other.entry);
    }
    return *this;
  }

  const Entry &operator*() const { return *entry; }
  const Entry *operator->() const { return &*entry; }
  const_iterator &operator++();
  bool operator==(const const_iterator &other) const {
    return tree == other.tree && slot == other.slot;
  }
  bool operator!=(const const_iterator &other) const { return !(*this == other); }

private:
  friend class KeywordMap;
  const_iterator(const KeywordMap *map, Tree::const_iterator tree, std::size_t slot,
                 bool slotsOnly);
  void Settle();

  const KeywordMap *map = nullptr;
  Tree::const_iterator tree;
  std::size_t slot = 0;   // next slot shown (defaults only, unless slotsOnly)
  bool slotsOnly = false; // every value the tree holds is in a slot
  bool fromTree = true;   // the entry shown is the tree's
  std::optional<Entry> entry;
};
