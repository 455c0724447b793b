#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// An open-addressing table from names to numbers from 0. Names compare byte
// for byte; the first number given for a name stays. The table views the
// bytes of the names it holds: they must stay in place as long as it does.
class NameTable {
public:
  // Adds name -> value unless the name is held; false when it was (or when
  // the value is negative, which adds nothing).
  bool Add(std::string_view name, int value) { return Add(name, Hash(name), value); }
  // The same with the name's Hash taken before.
  bool Add(std::string_view name, std::uint64_t hash, int value);

  // The value of the name, or -1 when it is not held.
  int Find(const std::string_view name) const { return Find(name, Hash(name)); }
  // The same with the name's Hash taken before.
  int Find(const std::string_view name, const std::uint64_t hash) const {
    if (places_.empty())
      return -1;
    const std::size_t mask = places_.size() - 1;
    for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
      const Place &place = places_[at];
      if (place.value < 0)
        return -1;
      if (place.hash == hash && place.size == name.size() &&
          SameBytes(place.data, name.data(), name.size()))
        return place.value;
    }
  }

  std::size_t Count() const { return count_; }
  void Clear();

  // The hash of a name, taken eight bytes at a time with its length. Every
  // byte reaches the low bits, which pick the place.
  static std::uint64_t Hash(const std::string_view name) {
    const char *at = name.data();
    const std::size_t size = name.size();
    std::uint64_t hash = Mix(kSeed ^ size);
    for (std::size_t left = size; left > 8; left -= 8, at += 8)
      hash = Mix(hash ^ Load8(at));
    return Spread(hash ^ LastWord(name.data(), size));
  }

  // Whether `size` bytes at `a` and at `b` are the same, a word at a time.
  static bool SameBytes(const char *const a, const char *const b, const std::size_t size) {
    if (size >= 8) {
      for (std::size_t i = 0; i + 8 < size; i += 8)
        if (Load8(a + i) != Load8(b + i))
          return false;
      return Load8(a + size - 8) == Load8(b + size - 8);
    }
    if (size >= 4)
      return Load4(a) == Load4(b) && Load4(a + size - 4) == Load4(b + size - 4);
    for (std::size_t i = 0; i < size; ++i)
      if (a[i] != b[i])
        return false;
    return true;
  }

private:
  static constexpr std::uint64_t kSeed = 14695981039346656037u;

  static std::uint64_t Load8(const char *const at) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
  }
  static std::uint64_t Load4(const char *const at) {
    std::uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
  }
  static std::uint64_t Mix(std::uint64_t word) {
    word *= 0x9E3779B97F4A7C15u;
    return word ^ (word >> 29);
  }
  // A product's low bits depend on its factor's low bits alone: the high
  // halves are folded down around each product.
  static std::uint64_t Spread(std::uint64_t word) {
    word ^= word >> 33;
    word *= 0xFF51AFD7ED558CCDu;
    word ^= word >> 33;
    word *= 0xC4CEB9FE1A85EC53u;
    return word ^ (word >> 33);
  }
  // The last eight bytes of a name of at least eight bytes (they overlap the
  // word before); the bytes of a shorter one in one word.
  static std::uint64_t LastWord(const char *const at, const std::size_t size) {
    if (size >= 8)
      return Load8(at + size - 8);
    if (size >= 4)
      return Load4(at) | Load4(at + size - 4) << 32;
    if (size == 0)
      return 0;
    return static_cast<unsigned char>(at[0]) | static_cast<unsigned char>(at[size / 2]) << 8 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(at[size - 1])) << 16;
  }

  // One place: the full hash and the name kept beside the value, so that a
  // probe compares bytes only on a hash match and reads nothing else.
  struct Place {
    std::uint64_t hash = 0;
    const char *data = nullptr;
    std::uint32_t size = 0;
    int value = -1; // -1: free
  };
  void Put(const Place &place);

  std::vector<Place> places_; // empty or a power of two, at most half taken
  std::size_t count_ = 0;
};
