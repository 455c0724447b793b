#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "internedtext.h"
#include "keywordslots.h"
#include "keywordvalue.h"
#include "nodepool.h"

// Keyword values of one object by keyword name, walked in ascending byte
// order of the names (the order the model writers and the final resolution
// walk), each name kept once for all objects. Until the map is filled its
// values live in a map of pooled nodes; once it knows its object's class (by
// the first lookup by slot) it also finds them by slot. Filled, it holds the
// values of its class's keywords by slot (the others stay in the map), and a
// class keyword it holds no value for reads as the class's shared default,
// which becomes a value of the object's own when it is asked for to write:
// the non-const finders, operator[], at, try_emplace, the non-const walk and
// WritableAt. Filling moves the values; nothing else does.
//
// Invariants:
// - Not filled (`defaults` kNone): every value is a node of `tree`. Without
//   `layout`, `slots` is empty; with it, `slots[s]` points at the tree's value
//   of the class keyword at slot s, or is null when the tree lacks it, and
//   `owned` counts the non-null slots. A lacking keyword reads as absent.
// - Filled with raw defaults (kRaw): `tree` holds only names outside the
//   class; `slots[s]` is a pooled value of the object's own, null (the class
//   keyword reads as `layout`'s default, as the definitions give it) or the
//   absent-value sentinel. `owned` counts the own values, `defaulted` the null
//   slots; size() is the tree's size plus both.
// - Filled with coded defaults (kWithCodes, after ResolveCodes): the same,
//   except that a null slot reads as the default with the position of its
//   code word resolved. A keyword removed and filled again gets an own copy
//   of the raw default, since its code position is yet to be resolved.
// - The absent-value sentinel, Absent(), marks a class keyword removed after
//   the fill: it reads as lacking, walks skip it, a write lands in a fresh own
//   value, and nothing ever reads or writes through it.
// - Only clear() leaves the filled states, back to an empty map without
//   `layout`; attached, `layout` changes only through clear(), and `slots`
//   has one entry per slot of it. A fill from slots of another reading of the
//   definitions copies their defaults into the tree and changes no state.
class KeywordMap {
  using Tree = std::map<InternedText, KeywordValue, std::less<>,
                        PoolAllocator<std::pair<const InternedText, KeywordValue>>>;
  template <bool Mutable> class Walk;

public:
  using key_type = Tree::key_type;
  using mapped_type = Tree::mapped_type;
  using value_type = Tree::value_type;
  using size_type = Tree::size_type;
  using iterator = Walk<true>;
  using const_iterator = Walk<false>;

  KeywordMap() = default;
  KeywordMap(const KeywordMap &other);
  KeywordMap(KeywordMap &&other) noexcept;
  KeywordMap &operator=(const KeywordMap &other);
  KeywordMap &operator=(KeywordMap &&other) noexcept;
  ~KeywordMap();

  // The non-const walk first makes every default the object's own.
  iterator begin();
  iterator end();
  const_iterator begin() const;
  const_iterator end() const;
  size_type size() const { return tree.size() + (Filled() ? owned + defaulted : 0); }
  bool empty() const { return size() == 0; }

  iterator find(std::string_view name);
  const_iterator find(std::string_view name) const;
  size_type count(std::string_view name) const;
  KeywordValue &at(std::string_view name);
  const KeywordValue &at(std::string_view name) const;
  KeywordValue &operator[](std::string_view name);

  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const key_type &key, Args &&...args);
  template <typename K, typename... Args>
  std::pair<iterator, bool> emplace(K &&key, Args &&...args);
  std::pair<iterator, bool> insert(value_type &&entry);

  // A value read for a name the map lacks, added before the fill; a name
  // after every one held takes its place without a search.
  KeywordValue &AddRead(const key_type &name, KeywordValue &&value);

  void clear();
  size_type erase(std::string_view name);
  iterator erase(const iterator &at);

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
                             const std::size_t slot) const {
    return layout != nullptr && layout == classSlots ? FindHere(slot) : FindAway(classSlots, slot);
  }
  KeywordValue *WritableAt(const std::shared_ptr<const KeywordSlots> &classSlots,
                           const std::size_t slot) {
    return layout != nullptr && layout == classSlots ? WritableHere(slot)
                                                     : WritableAway(classSlots, slot);
  }

private:
  enum class Defaults : unsigned char { kNone, kRaw, kWithCodes };

  bool Filled() const { return defaults != Defaults::kNone; }
  const KeywordValue &Default(std::size_t slot) const {
    return layout->Default(slot, defaults == Defaults::kWithCodes);
  }
  // The class keyword of a name while the map has slots; null for none.
  const ClassKeyword *ClassKey(std::string_view name) const {
    return layout ? layout->Find(name) : nullptr;
  }
  static KeywordValue *Absent() { return &absent; }
  // FindAt and WritableAt by the map's own slots, and by other ones or none.
  const KeywordValue *FindHere(const std::size_t slot) const {
    const KeywordValue *const held = slots[slot];
    if (held == Absent())
      return nullptr;
    if (held != nullptr)
      return held;
    return Filled() ? &Default(slot) : nullptr;
  }
  KeywordValue *WritableHere(const std::size_t slot) {
    KeywordValue *const held = slots[slot];
    if (held == Absent())
      return nullptr;
    if (held != nullptr)
      return held;
    return Filled() ? OwnSlot(slot) : nullptr;
  }
  const KeywordValue *FindAway(const std::shared_ptr<const KeywordSlots> &classSlots,
                               std::size_t slot) const;
  KeywordValue *WritableAway(const std::shared_ptr<const KeywordSlots> &classSlots,
                             std::size_t slot);
  template <typename... Args> static KeywordValue *NewValue(Args &&...args) {
    void *const room = PoolAllocator<KeywordValue>().allocate(1);
    return new (room) KeywordValue(std::forward<Args>(args)...);
  }
  static void DeleteValue(KeywordValue *value);
  void FreeOwned();
  void Attach(const std::shared_ptr<const KeywordSlots> &classSlots) const;
  KeywordValue *OwnSlot(std::size_t slot);
  void OwnAll();
  void Track(Tree::iterator at);
  void Untrack(std::string_view name);
  std::size_t SlotPast(std::string_view name) const;
  iterator At(Tree::iterator at);
  iterator AtSlot(std::size_t slot);
  void Swap(KeywordMap &other) noexcept;

  // Filled: the keywords outside the class; else every value.
  Tree tree;
  // The class's slots and, by slot, the object's value (in the tree while
  // not filled, its own once filled), null (the default once filled, else
  // none) or Absent() (removed after the fill).
  mutable std::shared_ptr<const KeywordSlots> layout;
  static KeywordValue absent; // the sentinel Absent() points at
  mutable std::vector<KeywordValue *> slots;
  mutable size_type owned = 0; // slots that hold a value
  size_type defaulted = 0;     // null slots while filled
  Defaults defaults = Defaults::kNone;
};

// A walk over the tree merged, once filled, with the slots (skipping those
// removed), by name.
template <bool Mutable> class KeywordMap::Walk {
  using Map = std::conditional_t<Mutable, KeywordMap, const KeywordMap>;
  using TreeAt = std::conditional_t<Mutable, Tree::iterator, Tree::const_iterator>;
  using Value = std::conditional_t<Mutable, KeywordValue, const KeywordValue>;

public:
  // What the walk shows: a name and its value.
  struct Entry {
    const InternedText &first;
    Value &second;
  };
  using iterator_category = std::forward_iterator_tag;
  using value_type = Entry;
  using difference_type = std::ptrdiff_t;
  using pointer = const Entry *;
  using reference = const Entry &;

  Walk() = default;
  Walk(const Walk &other)
      : map(other.map), tree(other.tree), slot(other.slot), fromTree(other.fromTree) {
    if (other.entry)
      entry.emplace(*other.entry);
  }
  Walk &operator=(const Walk &other) {
    if (this != &other) {
      map = other.map;
      tree = other.tree;
      slot = other.slot;
      fromTree = other.fromTree;
      entry.reset();
      if (other.entry)
        entry.emplace(*other.entry);
    }
    return *this;
  }

  const Entry &operator*() const { return *entry; }
  const Entry *operator->() const { return &*entry; }
  Walk &operator++() {
    if (fromTree)
      ++tree;
    else
      ++slot;
    Settle();
    return *this;
  }
  bool operator==(const Walk &other) const { return tree == other.tree && slot == other.slot; }
  bool operator!=(const Walk &other) const { return !(*this == other); }

private:
  friend class KeywordMap;
  Walk(Map *map, TreeAt tree, std::size_t slot) : map(map), tree(tree), slot(slot) { Settle(); }

  void Settle() {
    entry.reset();
    fromTree = true;
    const bool treeEnded = tree == map->tree.end();
    if (!map->Filled()) {
      if (!treeEnded)
        entry.emplace(Entry{tree->first, tree->second});
      return;
    }
    const KeywordSlots &layout = *map->layout;
    const std::size_t count = layout.Count();
    while (slot < count && map->slots[slot] == Absent())
      ++slot;
    fromTree = !treeEnded && (slot == count || tree->first < layout.At(slot).name);
    if (fromTree) {
      entry.emplace(Entry{tree->first, tree->second});
    } else if (slot < count) {
      KeywordValue *const held = map->slots[slot];
      if constexpr (Mutable)
        entry.emplace(Entry{layout.At(slot).name, held != nullptr ? *held : *map->OwnSlot(slot)});
      else
        entry.emplace(Entry{layout.At(slot).name, held != nullptr ? *held : map->Default(slot)});
    }
  }

  Map *map = nullptr;
  TreeAt tree;
  std::size_t slot = 0;
  bool fromTree = true; // the entry shown is the tree's
  std::optional<Entry> entry;
};

template <typename... Args>
std::pair<KeywordMap::iterator, bool> KeywordMap::try_emplace(const key_type &key, Args &&...args) {
  const ClassKeyword *const keyword = Filled() ? ClassKey(key) : nullptr;
  if (keyword == nullptr) {
    auto added = tree.try_emplace(key, std::forward<Args>(args)...);
    if (added.second)
      Track(added.first);
    return {At(added.first), added.second};
  }
  KeywordValue *&held = slots[keyword->slot];
  if (held == nullptr)
    OwnSlot(keyword->slot);
  if (held != Absent())
    return {AtSlot(keyword->slot), false};
  held = NewValue(std::forward<Args>(args)...);
  ++owned;
  return {AtSlot(keyword->slot), true};
}

template <typename K, typename... Args>
std::pair<KeywordMap::iterator, bool> KeywordMap::emplace(K &&key, Args &&...args) {
  return try_emplace(key_type(std::forward<K>(key)), std::forward<Args>(args)...);
}

inline std::pair<KeywordMap::iterator, bool> KeywordMap::insert(value_type &&entry) {
  return try_emplace(entry.first, std::move(entry.second));
}
