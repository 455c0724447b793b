#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "valuelist.h"

// The six-digit number lists of recent number-list updates, by the bits of
// the numbers they were made from, so that an update with the same numbers
// shares the list made before instead of rounding and holding them again
// (every zone of one activity gets the same schedules; many monthly results
// repeat). A fixed number of places, each keeping its latest list; a list
// handed out is shared copy-on-write, so a value that changes it gets its own.
class SharedNumberLists {
public:
  // Lists longer than this are made afresh every time.
  static constexpr std::size_t kMaxCount = 64;

  // The list made from these numbers, null when none is kept.
  const ValueList<double> *Find(const double *values, std::size_t count) const;
  // Keeps `rounded`, the list made from these numbers, in their place.
  void Keep(const double *values, std::size_t count, const ValueList<double> &rounded);

private:
  static constexpr std::size_t kPlaces = 1024;
  struct Place {
    std::size_t count = 0; // 0 while the place keeps no list
    // The numbers as given, room for kMaxCount made when the place is first
    // kept, so that the places a program never uses take no memory.
    std::unique_ptr<double[]> from;
    ValueList<double> rounded;
  };
  static std::size_t PlaceOf(const double *values, std::size_t count);

  std::array<Place, kPlaces> places;
};

// The one table of the program.
SharedNumberLists &ProgramNumberLists();
