/*
 * Keeps an ordered map of keyword values in which a class's defaults are read from a shared table
 * until the map needs its own copy. The tree holds the map's own values; slots has one place for
 * each keyword of the layout: a pointer into the tree, the Absent mark, or null, which after Fill
 * stands for the shared default. Const lookups and walks merge the tree with those defaults, while
 * non-const ones first copy what they touch into the tree. Changes to the tree must also update
 * slots, owned and defaulted.
 */
#include "keywordmap.h"

namespace {

// The mark of a class keyword removed after the fill.
KeywordValue *Absent() {
  // One object serves every map, so a mark copied from another map still compares equal.
  static KeywordValue none;
  return &none;
}

} // namespace

// The other map's pointers lead into its own tree, so only the Absent marks are copied and the
// rest are set again from the copied tree.
KeywordMap::KeywordMap(const KeywordMap &other)
    : tree(other.tree), layout(other.layout), defaulted(other.defaulted), defaults(other.defaults) {
  if (!layout)
    return;
  slots.assign(layout->Count(), nullptr);
  for (std::size_t s = 0; s < slots.size(); ++s)
    if (other.slots[s] == Absent())
      slots[s] = Absent();
  for (value_type &entry : tree)
    if (const ClassKeyword *const keyword = layout->Find(entry.first)) {
      slots[keyword->slot] = &entry.second;
      ++owned;
    }
}

KeywordMap::KeywordMap(KeywordMap &&other) noexcept
    : tree(std::move(other.tree)), layout(std::move(other.layout)), slots(std::move(other.slots)),
      owned(other.owned), defaulted(other.defaulted), defaults(other.defaults) {
  // The slot pointers stay valid because the nodes move with the tree; clear resets the counts and
  // the state that a move only copies.
  other.clear();
}

KeywordMap &KeywordMap::operator=(const KeywordMap &other) {
  if (this != &other) {
    KeywordMap copy(other);
    Swap(copy);
  }
  return *this;
}

KeywordMap &KeywordMap::operator=(KeywordMap &&other) noexcept {
  if (this != &other) {
    // Cleared first, so that the swap leaves the other map empty; on self-assignment this would
    // lose the contents.
    clear();
    Swap(other);
  }
  return *this;
}

void KeywordMap::Swap(KeywordMap &other) noexcept {
  tree.swap(other.tree);
  layout.swap(other.layout);
  slots.swap(other.slots);
  std::swap(owned, other.owned);
  std::swap(defaulted, other.defaulted);
  std::swap(defaults, other.defaults);
}

KeywordMap::iterator KeywordMap::begin() {
  // The iterator returned walks the tree alone, so each default must become an entry first.
  OwnAll();
  return tree.begin();
}

KeywordMap::const_iterator KeywordMap::begin() const {
  if (!Filled())
    return const_iterator(this, tree.begin(), 0, false);
  // Equal sizes mean that no tree entry lies outside the layout, so the slots alone give every
  // entry; the tree position starts at its end, as in end().
  if (tree.size() == owned)
    return const_iterator(this, tree.end(), 0, true);
  return const_iterator(this, tree.begin(), 0, false);
}

KeywordMap::const_iterator KeywordMap::end() const {
  return const_iterator(this, tree.end(), Filled() ? layout->Count() : 0, false);
}

KeywordMap::iterator KeywordMap::find(const std::string_view name) {
  Own(name);
  return tree.find(name);
}

KeywordMap::const_iterator KeywordMap::find(const std::string_view name) const {
  if (!Filled())
    return const_iterator(this, tree.find(name), 0, false);
  if (const ClassKeyword *const keyword = layout->Find(name)) {
    const KeywordValue *const held = slots[keyword->slot];
    if (held == Absent())
      return end();
    if (tree.size() == owned)
      return const_iterator(this, tree.end(), keyword->slot, true);
    // A default has no tree node: the tree side starts at the next larger name, so the iterator
    // rests on this slot and merges onward.
    if (held == nullptr)
      return const_iterator(this, tree.lower_bound(name), keyword->slot, false);
    return const_iterator(this, tree.find(name), keyword->slot + 1, false);
  }
  const auto found = tree.find(name);
  if (found == tree.end())
    return end();
  // The first slot past the name.
  std::size_t low = 0;
  // With slots A, C and E and the name D, low goes from 0 to 2 and high from 3 to 2: the walk
  // continues at E.
  std::size_t high = layout->Count();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (std::string_view(layout->At(middle).name) < name)
      low = middle + 1;
    else
      high = middle;
  }
  return const_iterator(this, found, low, false);
}

KeywordMap::size_type KeywordMap::count(const std::string_view name) const {
  return find(name) == end() ? 0 : 1;
}

KeywordValue &KeywordMap::at(const std::string_view name) {
  Own(name);
  const auto found = tree.find(name);
  return found == tree.end() ? tree.at(key_type(name)) : found->second;
}

const KeywordValue &KeywordMap::at(const std::string_view name) const {
  const const_iterator found = find(name);
  return found == end() ? tree.at(key_type(name)) : found->second;
}

KeywordValue &KeywordMap::operator[](const std::string_view name) {
  Own(name);
  const auto found = tree.find(name);
  if (found != tree.end())
    return found->second;
  return try_emplace(key_type(name)).first->second;
}

std::pair<KeywordMap::iterator, bool> KeywordMap::insert(value_type &&entry) {
  // A default counts as present: once it is an entry, the insert fails as for any stored name.
  Own(entry.first);
  auto added = tree.insert(std::move(entry));
  if (added.second)
    Track(added.first);
  return added;
}

KeywordMap::iterator KeywordMap::insert(node_type &&node) {
  if (!node.empty())
    Own(node.key());
  auto added = tree.insert(std::move(node));
  if (added.inserted)
    Track(added.position);
  return added.position;
}

void KeywordMap::clear() {
  tree.clear();
  layout.reset();
  slots.clear();
  owned = 0;
  defaulted = 0;
  defaults = Defaults::kNone;
}

KeywordMap::size_type KeywordMap::erase(const std::string_view name) {
  // Runs before the tree's erase, so that no slot keeps a pointer to a dead node; a removed
  // default has no node but still counts as one.
  const bool wasDefault = Untrack(name);
  const auto found = tree.find(name);
  if (found == tree.end())
    return wasDefault ? 1 : 0;
  tree.erase(found);
  return 1;
}

KeywordMap::iterator KeywordMap::erase(const iterator at) {
  Untrack(at->first);
  return tree.erase(at);
}

KeywordMap::node_type KeywordMap::extract(const iterator at) {
  Untrack(at->first);
  return tree.extract(at);
}

void KeywordMap::Fill(const std::shared_ptr<const KeywordSlots> &classSlots) {
  if (!classSlots)
    return;
  if (!layout)
    Attach(classSlots);
  if (layout != classSlots) {
    for (std::size_t s = 0; s < classSlots->Count(); ++s) {
      const InternedText &name = classSlots->At(s).name;
      // Looked up as const, since the non-const find would copy this map's own default into the
      // tree.
      if (std::as_const(*this).find(name) == std::as_const(*this).end())
        try_emplace(name, classSlots->Default(s, false));
    }
    return;
  }
  // The first fill copies no value and only changes what a null slot means. With five slots and
  // two of them in the tree, defaulted becomes 3.
  if (!Filled()) {
    defaults = Defaults::kRaw;
    defaulted = 0;
    for (const KeywordValue *const held : slots)
      defaulted += held == nullptr ? 1 : 0;
    return;
  }
  // Filled before: a keyword removed since gets its default again, as a copy
  // once the defaults read with their code positions.
  for (std::size_t s = 0; s < slots.size(); ++s) {
    if (slots[s] != Absent())
      continue;
    if (defaults == Defaults::kWithCodes) {
      slots[s] = &tree.try_emplace(layout->At(s).name, layout->Default(s, false)).first->second;
      ++owned;
    } else {
      slots[s] = nullptr;
      ++defaulted;
    }
  }
}

// Changes how the shared defaults read, all at once; entries in the tree and a map not yet filled
// stay as they are.
void KeywordMap::ResolveCodes() {
  if (defaults == Defaults::kRaw)
    defaults = Defaults::kWithCodes;
}

// Goes by index only when the map uses this very table, otherwise by name, since a slot number
// belongs to one table. The slot must be below Count(); it is not checked here.
const KeywordValue *KeywordMap::FindAt(const std::shared_ptr<const KeywordSlots> &classSlots,
                                       const std::size_t slot) const {
  if (!layout && classSlots)
    Attach(classSlots);
  if (classSlots && layout == classSlots) {
    const KeywordValue *const held = slots[slot];
    if (held == Absent())
      return nullptr;
    if (held != nullptr)
      return held;
    return Filled() ? &Default(slot) : nullptr;
  }
  if (!classSlots)
    return nullptr;
  const const_iterator found = find(classSlots->At(slot).name);
  return found == end() ? nullptr : &found->second;
}

KeywordValue *KeywordMap::WritableAt(const std::shared_ptr<const KeywordSlots> &classSlots,
                                     const std::size_t slot) {
  if (!layout && classSlots)
    Attach(classSlots);
  if (classSlots && layout == classSlots) {
    KeywordValue *const held = slots[slot];
    if (held == Absent())
      return nullptr;
    if (held != nullptr)
      return held;
    return Filled() ? OwnSlot(slot) : nullptr;
  }
  if (!classSlots)
    return nullptr;
  const iterator found = find(classSlots->At(slot).name);
  return found == tree.end() ? nullptr : &found->second;
}

// Called only while there is no layout: it sets all slots to null first, which would lose any
// Absent marks.
void KeywordMap::Attach(const std::shared_ptr<const KeywordSlots> &classSlots) const {
  layout = classSlots;
  slots.assign(layout->Count(), nullptr);
  owned = 0;
  for (const value_type &entry : tree)
    if (const ClassKeyword *const keyword = layout->Find(entry.first)) {
      // The tree's values are the map's own; only this view of them is const.
      slots[keyword->slot] = const_cast<KeywordValue *>(&entry.second);
      ++owned;
    }
}

KeywordValue *KeywordMap::OwnSlot(const std::size_t slot) {
  KeywordValue *const held = &tree.try_emplace(layout->At(slot).name, Default(slot)).first->second;
  slots[slot] = held;
  ++owned;
  --defaulted;
  return held;
}

void KeywordMap::Own(const std::string_view name) {
  if (!Filled())
    return;
  const ClassKeyword *const keyword = layout->Find(name);
  if (keyword != nullptr && slots[keyword->slot] == nullptr)
    OwnSlot(keyword->slot);
}

void KeywordMap::OwnAll() {
  if (!Filled() || defaulted == 0)
    return;
  for (std::size_t s = 0; s < slots.size(); ++s)
    if (slots[s] == nullptr)
      OwnSlot(s);
}

void KeywordMap::Track(const iterator at) {
  if (!layout)
    return;
  const ClassKeyword *const keyword = layout->Find(at->first);
  if (keyword == nullptr)
    return;
  // Expects an entry just added to the tree. In a filled map a null slot was counted in defaulted,
  // an Absent one in neither count.
  KeywordValue *&held = slots[keyword->slot];
  if (held == nullptr && Filled())
    --defaulted;
  held = &at->second;
  ++owned;
}

bool KeywordMap::Untrack(const std::string_view name) {
  if (!layout)
    return false;
  const ClassKeyword *const keyword = layout->Find(name);
  if (keyword == nullptr)
    return false;
  KeywordValue *&held = slots[keyword->slot];
  if (held == Absent())
    return false;
  if (held == nullptr) {
    if (!Filled())
      return false;
    held = Absent();
    --defaulted;
    return true;
  }
  --owned;
  // After the fill the mark keeps the default from showing again; before it, null lets a later
  // Fill supply the default.
  held = Filled() ? Absent() : nullptr;
  return false;
}

KeywordMap::const_iterator::const_iterator(const KeywordMap *const map,
                                           const Tree::const_iterator tree, const std::size_t slot,
                                           const bool slotsOnly)
    : map(map), tree(tree), slot(slot), slotsOnly(slotsOnly) {
  Settle();
}

KeywordMap::const_iterator &KeywordMap::const_iterator::operator++() {
  if (!map->Filled() || (!slotsOnly && fromTree))
    ++tree;
  else
    ++slot;
  Settle();
  return *this;
}

void KeywordMap::const_iterator::Settle() {
  entry.reset();
  if (!map->Filled()) {
    fromTree = true;
    if (tree != map->tree.end())
      entry.emplace(Entry{tree->first, tree->second});
    return;
  }
  const KeywordSlots &layout = *map->layout;
  const std::size_t count = layout.Count();
  if (slotsOnly) {
    while (slot < count && map->slots[slot] == Absent())
      ++slot;
    fromTree = false;
    if (slot < count) {
      const KeywordValue *const held = map->slots[slot];
      entry.emplace(Entry{layout.At(slot).name, held != nullptr ? *held : map->Default(slot)});
    }
    return;
  }
  // The tree's values merged with the defaults of the slots it lacks.
  while (slot < count && map->slots[slot] != nullptr)
    ++slot;
  const bool treeEnded = tree == map->tree.end();
  // The smaller name comes first, which relies on the table being in name order. With B and D in
  // the tree and slots A, B and C, the walk gives A from its slot, B from the tree, C from its
  // slot and D from the tree; B's slot is skipped above, so B comes once.
  fromTree = !treeEnded && (slot == count || tree->first < layout.At(slot).name);
  if (fromTree)
    entry.emplace(Entry{tree->first, tree->second});
  else if (slot < count)
    entry.emplace(Entry{layout.At(slot).name, map->Default(slot)});
}
