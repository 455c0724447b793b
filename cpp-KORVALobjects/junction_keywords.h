#pragma once
#include <array>
#include <cstddef>

// The keywords of a zone's junction thermal bridges: each junction type's
// psi (W/mK) and length (m), for the junctions not involving and involving
// metal cladding.
struct JunctionKeywords {
  const char *psi;
  const char *psiMetalClad;
  const char *length;
  const char *lengthMetalClad;
};

// The junction types in the order of the accredited-detail flags and the psi
// tables' columns: roof to wall, wall to ground floor, wall to wall (corner),
// wall to other floor, lintel, sill, jamb, other. All but the last take a psi
// from the tables or the user.
inline constexpr std::size_t kJunctionTypes = 8;
inline constexpr std::size_t kJunctionTypesWithPsi = 7;
inline constexpr std::array<JunctionKeywords, kJunctionTypes> kJunctionKeywords = {{
    {"JNCT-ROOF-WALL", "JNCT-ROOF-WALL-MC", "JNCT-L-ROOF-WALL", "JNCT-L-ROOF-WALL-MC"},
    {"JNCT-WALL-GRND", "JNCT-WALL-GRND-MC", "JNCT-L-WALL-GRND", "JNCT-L-WALL-GRND-MC"},
    {"JNCT-WALL-WALL", "JNCT-WALL-WALL-MC", "JNCT-L-WALL-WALL", "JNCT-L-WALL-WALL-MC"},
    {"JNCT-WALL-FLR", "JNCT-WALL-FLR-MC", "JNCT-L-WALL-FLR", "JNCT-L-WALL-FLR-MC"},
    {"JNCT-LINTEL", "JNCT-LINTEL-MC", "JNCT-L-LINTEL", "JNCT-L-LINTEL-MC"},
    {"JNCT-SILL", "JNCT-SILL-MC", "JNCT-L-SILL", "JNCT-L-SILL-MC"},
    {"JNCT-JAMB", "JNCT-JAMB-MC", "JNCT-L-JAMB", "JNCT-L-JAMB-MC"},
    {"JNCT-OTHER", "JNCT-OTHER-MC", "JNCT-L-OTHER", "JNCT-L-OTHER-MC"},
}};

// The accredited-detail flags, one per type with a psi.
inline constexpr const char kAccreditedDetailKeyword[] = "JNCT-ACCR-DETAIL";
inline constexpr const char kAccreditedDetailKeywordMetalClad[] = "JNCT-ACCR-DETAIL-MC";
