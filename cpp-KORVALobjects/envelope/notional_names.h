#pragma once

// Names of the constructions and glazings of a generated building. Its walls,
// windows and doors name them in their CONSTRUCTION and GLASS keywords.
namespace notional_names {

inline constexpr const char *kPitchedRoof = "Notional Pitched Roof";
inline constexpr const char *kPitchedRoofMC = "Notional Pitched Roof MC";
inline constexpr const char *kFlatRoof = "Notional Flat Roof";
inline constexpr const char *kFlatRoofMC = "Notional Flat Roof MC";
inline constexpr const char *kExposedWall = "Notional Exposed Wall";
inline constexpr const char *kExposedWallMC = "Notional Exposed Wall MC";
inline constexpr const char *kInternalWall = "Notional Internal Wall";
inline constexpr const char *kPersonnelDoor = "Notional Personnel Door";
inline constexpr const char *kVehicleDoor = "Notional Vehicle Door";
inline constexpr const char *kHighUsageDoor = "Notional High Usage Entrance Door";
inline constexpr const char *kExposedFloor = "Notional Exposed Floor";
inline constexpr const char *kInternalFloor = "Notional Internal Floor";

inline constexpr const char *kGlass = "Notional Glass";
inline constexpr const char *kRooflightGlass = "Notional Rooflight Glass";
inline constexpr const char *kDisplayGlass = "Notional Display Glass";

} // namespace notional_names
