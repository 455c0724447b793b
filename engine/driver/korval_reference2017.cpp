// The 2017 reference building: generated from the actual building with
// NOT-CASE 5, written as "_ref.inp", read back and calculated twice.
#include "building_kind.h"
#include "common/runlog.h"
#include "korval.h"
#include "physics_check/calculated_check.h"
#include "records/code_ids.h"

// First of two passes. The building stays in kReference2017 afterwards, and
// FirstPassRenewableRatio moves its RER-RUN on to "NUMERATOR" if it still held the first-pass
// code.
void KORVAL::fNotional_2017_RER() {
  PROJECT &actual = Project(kActual);
  actual.SetNotCase(kReference2017Case);
  LogStep("Creating 2017 Reference building...");
  actual.Notional2017(referenceFile_, definitionsPath_, defaults_, tables_);
  LogStep(" OK\n");
  actual.ruvo2017.ClearObjects();

  LogStep("\n* REFERENCE BUILDING 2017 FOR RER ONLY\n");
  PROJECT &reference = Project(kReference2017);
  ReadBack(reference, referenceFile_, "NORMAL", "NOT");
  reference.SetNotCase(kReference2017Case);
  reference.Calc(defaults_, tables_, guideTables_);
  FirstPassRenewableRatio(reference);
}

// Needs fNotional_2017_RER before it: the project is set up again from what it already holds,
// without reading the file a second time.
void KORVAL::fNotional_2017() {
  LogStep("\n* REFERENCE BUILDING 2017\n");
  PROJECT &actual = Project(kActual);
  PROJECT &reference = Project(kReference2017);
  reference.SetUpAgain(defaults_, tables_, activities_, unloadedDefaults_, guideTables_);
  reference.Calc(defaults_, tables_, guideTables_);
  CheckCalculatedBuilding(reference, CheckedBuilding::kReference2017);

  LogStep("Writing report *.sim file... ");
  reference.Results1(referenceFile_, defaults_, tables_);
  // The comparison runs before either Results call. The actual building's Results is written here
  // and not with its other reports because it takes the calculated reference building.
  actual.fIF_RB_CHECK(defaults_, tables_, reference);
  actual.Results(inputFile_, defaults_, tables_, reference);
  reference.Results(referenceFile_, defaults_, tables_, reference);
  LogStep("OK\n");

  LogStep("Writing data reflection reports...");
  // The actual building's setting decides on the HTML report for the reference too; the CSV is
  // written either way.
  if (actual.ruvo.Vcodid(actual.generalIndex, "HTML-DR-REPORTS") == kHtmlReports)
    reference.dataref_htm(referenceFile_, defaults_, tables_);
  reference.dataref_csv(referenceFile_, defaults_, tables_);
  LogStep(" OK\n\n");
}
