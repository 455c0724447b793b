#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "internedtext.h"
#include "keywordvalue.h"
#include "nodepool.h"

// Keyword values of one object by keyword name, in ascending byte order of the
// names (the order the model writers and the final resolution walk). Each name
// is kept once for all objects; lookups by a string, string_view or literal
// build no name; the nodes come from a pool. Beside the map of a std::map it
// keeps the values found by their class's keyword positions (FindAt), so that
// a query of a known keyword costs no name comparisons; a removal forgets
// them, a copy starts without them.
class KeywordMap {
  using Tree = std::map<InternedText, KeywordValue, std::less<>,
                        PoolAllocator<std::pair<const InternedText, KeywordValue>>>;

public:
  using key_type = Tree::key_type;
  using mapped_type = Tree::mapped_type;
  using value_type = Tree::value_type;
  using size_type = Tree::size_type;
  using iterator = Tree::iterator;
  using const_iterator = Tree::const_iterator;
  using node_type = Tree::node_type;

  KeywordMap() = default;
  KeywordMap(const KeywordMap &other) : tree(other.tree) {}
  KeywordMap(KeywordMap &&other) noexcept : tree(std::move(other.tree)) { other.found.clear(); }
  KeywordMap &operator=(const KeywordMap &other) {
    if (this != &other) {
      found.clear();
      tree = other.tree;
    }
    return *this;
  }
  KeywordMap &operator=(KeywordMap &&other) noexcept {
    if (this != &other) {
      found.clear();
      other.found.clear();
      tree = std::move(other.tree);
    }
    return *this;
  }

  iterator begin() { return tree.begin(); }
  iterator end() { return tree.end(); }
  const_iterator begin() const { return tree.begin(); }
  const_iterator end() const { return tree.end(); }
  size_type size() const { return tree.size(); }
  bool empty() const { return tree.empty(); }

  template <typename K> iterator find(const K &key) { return tree.find(key); }
  template <typename K> const_iterator find(const K &key) const { return tree.find(key); }
  template <typename K> size_type count(const K &key) const { return tree.count(key); }
  template <typename K> iterator lower_bound(const K &key) { return tree.lower_bound(key); }
  template <typename K> const_iterator lower_bound(const K &key) const {
    return tree.lower_bound(key);
  }
  KeywordValue &at(const key_type &key) { return tree.at(key); }
  const KeywordValue &at(const key_type &key) const { return tree.at(key); }
  KeywordValue &operator[](const key_type &key) { return tree[key]; }

  template <typename... Args> std::pair<iterator, bool> emplace(Args &&...args) {
    return tree.emplace(std::forward<Args>(args)...);
  }
  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const key_type &key, Args &&...args) {
    return tree.try_emplace(key, std::forward<Args>(args)...);
  }
  template <typename... Args> iterator emplace_hint(const_iterator hint, Args &&...args) {
    return tree.emplace_hint(hint, std::forward<Args>(args)...);
  }
  std::pair<iterator, bool> insert(value_type &&entry) { return tree.insert(std::move(entry)); }
  iterator insert(node_type &&node) { return tree.insert(std::move(node)).position; }

  void clear() {
    found.clear();
    tree.clear();
  }
  size_type erase(const key_type &key) {
    found.clear();
    return tree.erase(key);
  }
  iterator erase(const_iterator at) {
    found.clear();
    return tree.erase(at);
  }
  node_type extract(const_iterator at) {
    found.clear();
    return tree.extract(at);
  }

  // The value named `name`, which is the keyword at position `slot` of the
  // object's class of `slots` keywords; null when the object lacks it.
  const KeywordValue *FindAt(std::size_t slot, std::size_t slots, const InternedText &name) const {
    if (slot < found.size() && found[slot] != nullptr && found[slot]->first == name)
      return &found[slot]->second;
    const auto at = tree.find(name);
    if (at == tree.end())
      return nullptr;
    if (found.size() < slots)
      found.resize(slots);
    if (slot < found.size())
      found[slot] = &*at;
    return &at->second;
  }
  KeywordValue *FindAt(std::size_t slot, std::size_t slots, const InternedText &name) {
    return const_cast<KeywordValue *>(std::as_const(*this).FindAt(slot, slots, name));
  }

private:
  Tree tree;
  mutable std::vector<const value_type *> found; // by slot; null while not looked up
};
