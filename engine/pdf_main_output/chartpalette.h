#pragma once
#include <array>
#include <string>

#include "pdf/pdfcolour.h"

inline constexpr Rgb kPlotGrey{0.9, 0.9, 0.9};
inline constexpr Rgb kBarOutline{0.2, 0.2, 0.2};

// End uses in report order: heating, cooling, auxiliary, hot water,
// lighting, equipment.
inline constexpr int kEndUses = 6;
inline constexpr int kEquipment = 5;
inline constexpr std::array<Rgb, kEndUses> kEndUseColours = {{
    {0.859, 0.082, 0.235}, // heating
    {0, 0.169, 0.941},     // cooling
    {0.18, 0.541, 0.341},  // auxiliary
    {0.992, 0.545, 0},     // hot water
    {0.494, 0.996, 0.043}, // lighting
    {0.98, 0.851, 0.663},  // equipment
}};

// The colours of the actual and the reference building in a demand chart:
// exactly "Heat" gives the heating pair, any other kind the cooling pair.
struct DemandColours {
  Rgb actual;
  Rgb reference;
};
DemandColours DemandColoursOf(const std::string &kind);
