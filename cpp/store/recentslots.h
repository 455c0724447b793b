#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A direct-mapped memory of the slots that recent lookups found, by the
// address and length of the name asked for. Queries name their keywords with
// literals, so the same address comes back for the same name. What it gives
// is a guess: the caller confirms it against the name the slot holds, since
// another name may sit at a remembered address later.
class RecentSlots {
public:
  static constexpr std::size_t kPlaces = 256;

  // The slot remembered for a name at this address and length; -1 when none.
  int Slot(const std::string_view name) const {
    const Place &place = places[PlaceOf(name)];
    return place.data == name.data() && place.size == name.size() ? place.slot : -1;
  }
  // Remembers `slot` for the name, in place of what its place held.
  void Remember(const std::string_view name, const int slot) {
    places[PlaceOf(name)] = Place{name.data(), name.size(), slot};
  }

private:
  struct Place {
    const char *data = nullptr;
    std::size_t size = 0;
    int slot = -1;
  };
  // The top bits of the address times an odd constant.
  static std::size_t PlaceOf(const std::string_view name) {
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(name.data()));
    return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15u) >> 56);
  }
  static_assert(kPlaces == 256, "PlaceOf keeps eight bits");

  std::array<Place, kPlaces> places{};
};
