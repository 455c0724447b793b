#pragma once

class PROJECTTables;
class RUVO;

namespace tolvek {

// Columns of the compliance-guide table: the row's standard, and the second
// one (a heating row's radiant efficiency, a lighting row's luminaire
// efficacy, a CHP row's electrical efficiency).
inline constexpr int kGuideStandard = 1;
inline constexpr int kGuideSecond = 2;

// A guide number names a row of the compliance-guide table only above 0.
inline bool HasGuideRow(const double guide) { return guide > 0; }

// The standard of a criterion: the cell of tCOMP_GUIDE_CHECK at the row of
// the guide number `guide` (truncated toward zero) that `keyword` of the
// object holds, and the column; -5555 past the table. A guide number below 1
// truncates to row 0, which the table reader stops at: an error line naming
// the object and the keyword goes before that stop.
double GuideStandard(const PROJECTTables &tables, const RUVO &store, int object,
                     const char *keyword, double guide, int column);

// A value against a guide minimum or maximum: equality passes, and so does
// a criterion without a standard (-9999).
bool MeetsMinimum(double value, double standard);
bool WithinMaximum(double value, double limit);

// One criterion of a services object: the keyword of its guide number, the
// keywords its standard and its verdict are written to, and whether the
// standard is a maximum.
struct GuideCriterion {
  const char *guide;
  const char *standard;
  const char *verdict;
  bool maximum;
};

// Heat recovery of an HVAC system or of a zone's own ventilation.
inline constexpr GuideCriterion kHeatRecoveryCriterion{"HVACGUIDE-HEAT-REC", "HEAT-REC-MIN-EFF",
                                                       "HEAT-REC-PASS-FAIL", false};

// Judges a value above 0 whose guide names a row: writes the row's standard
// (first column) and, when the value meets it, PASS; the verdict keeps its
// default otherwise. Nothing is written for a value of 0 or a guide without a row.
void JudgeAgainstGuide(const PROJECTTables &tables, RUVO &store, int object,
                       const GuideCriterion &criterion, double value);

} // namespace tolvek
