// The certificate passes: the main report against the 2017 reference
// building, the rating's notional and reference buildings and the
// recommendations.
#include <deque>

#include "building_kind.h"
#include "common/runlog.h"
#include "korval.h"
#include "physics_check/calculated_check.h"

// Both demand series are divided by the actual building's area, not the comparison's own, so the
// two buildings' reports share one base. The comparison must already be calculated: Run passes
// true after fNotional_2017, while false reads kSecond, which fNotional(true) fills.
void KORVAL::fKORVALReport(const bool against2017Reference) {
  PROJECT &actual = Project(kActual);
  PROJECT &comparison = Project(against2017Reference ? kReference2017 : kSecond);
  const double area = actual.ruvo.Vnum(actual.generalIndex, "AREA");
  DATA data;
  const std::deque<double> heating =
      comparison.ruvo.Vlnum_Div(comparison.generalIndex, "KWH-HEAT-DEMAND-M", area);
  const std::deque<double> cooling =
      comparison.ruvo.Vlnum_Div(comparison.generalIndex, "KWH-COOL-DEMAND-M", area);
  data.series0.assign(heating.begin(), heating.end());
  data.series1.assign(cooling.begin(), cooling.end());
  actual.PDF_Report(inputFile_, data);
}

// With false, as Run calls it, this only writes the building file that fReference(false) reads
// next. With true it also calculates that file's building into kSecond and compares the actual
// building with it.
void KORVAL::fNotional(const bool referenceName) {
  PROJECT &actual = Project(kActual);
  SendLog("Creating Reference building...");
  actual.SetNotCase(kRatingNotionalCase);
  WriteLog();
  const std::string &file = referenceName ? referenceFile_ : notionalFile_;
  actual.Notional(file, definitionsPath_, defaults_, tables_);
  actual.ruvoNot.ClearObjects();
  LogStep(" OK\n");
  if (referenceName) {
    // Reads the file written back, calculates it and checks the actual
    // building against it.
    PROJECT &second = Project(kSecond);
    ReadBack(second, file, "NORMAL", "NOT");
    // ReadBack resets and initialises the project, so the case is set after it and before Calc.
    second.SetNotCase(kRatingNotionalCase);
    second.Calc(defaults_, tables_, guideTables_);
    second.fIFRBCO2(defaults_, tables_);
    actual.fIF_RB_CHECK(defaults_, tables_, second);
  }
}

void KORVAL::fReference(const bool referenceName) {
  PROJECT &actual = Project(kActual);
  SendLog("Creating Notional building...");
  actual.SetNotCase(kRatingReferenceCase);
  WriteLog();

  // The same flag must have been passed to fNotional just before, because it selects the file that
  // call wrote.
  const std::string &file = referenceName ? referenceFile_ : notionalFile_;
  PROJECT &reference = Project(kRatingReference);
  ReadBack(reference, file, "MIXED-MODE", "REF");
  reference.SetNotCase(kRatingReferenceCase);
  reference.Reference(defaults_, tables_, guideTables_);
  LogStep(" OK\n");

  LogStep("\n* NOTIONAL BUILDING\n");
  reference.Calc(defaults_, tables_, guideTables_);
  // The check stands between the calculation and fREF_CO2, the first step that hands the results
  // to the actual building.
  CheckCalculatedBuilding(reference, CheckedBuilding::kRatingReference);
  actual.fREF_CO2(defaults_, tables_, reference);

  LogStep("Writing report *.sim file... ");
  reference.Results1(file, defaults_, tables_);
  reference.Results(file, defaults_, tables_, reference);
  LogStep("OK\n");
}

void KORVAL::fRecommendations(const bool against2017Reference) {
  LogStep("\nChecking Recommendations for Actual building... ");
  // The flag picks the comparison building by the same rule as in fKORVALReport.
  Project(kActual).Recommendation(defaults_, tables_,
                                  Project(against2017Reference ? kReference2017 : kSecond));
  LogStep("OK\n");
}
