#pragma once

class PROJECTTables;

namespace tolvek {

// Columns of the compliance-guide table: the row's standard, and the second
// one (a heating row's radiant efficiency, a lighting row's luminaire
// efficacy, a CHP row's electrical efficiency).
inline constexpr int kGuideStandard = 1;
inline constexpr int kGuideSecond = 2;

// A guide number names a row of the compliance-guide table only above 0.
inline bool HasGuideRow(const double guide) { return guide > 0; }

// The standard of a criterion: the cell of tCOMP_GUIDE_CHECK at the guide
// number's row (truncated toward zero) and the column; -5555 past the table.
double GuideStandard(const PROJECTTables &tables, double guide, int column);

// A value against a guide minimum or maximum: equality passes, and so does
// a criterion without a standard (-9999).
bool MeetsMinimum(double value, double standard);
bool WithinMaximum(double value, double limit);

} // namespace tolvek
