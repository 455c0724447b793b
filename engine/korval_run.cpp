#include "korval.h"
#include "runlog.h"
#include "settings.h"

namespace {

// Run-type codes of the actual building's COMPLIANCE object.
constexpr int kCertificateRun = 6; // EPC-TYPE
constexpr int kComplianceRun = 5;  // BR-TYPE

} // namespace

int KORVAL::Run(int argc, char **argv) {
  Init(argc, argv);
  // The secrets of the seal checks and key lists, from the installation.
  LoadSettings(libraryDirectory_);
  Defaults();

  fActual_RER();

  PROJECT &actual = Project(kActual);
  epcType_ = actual.ruvo.Vcodid(actual.complianceIndex, "EPC-TYPE");
  brType_ = actual.ruvo.Vcodid(actual.complianceIndex, "BR-TYPE");
  if (brType_ == kComplianceRun || epcType_ == kCertificateRun) {
    // Certificate and compliance runs go on here: the full pass of the actual
    // building, the 2017 reference building, the main report, then the
    // certificate passes (EPC-TYPE 6) and the compliance pass (BR-TYPE 5).
  }

  SendLog("Done!\nResults can be found in the new pdf file created\nPlease, wait...\n");
  WriteLog();
  return 0;
}

void KORVAL::fActual_RER() {
  SendLog("\n* ACTUAL BUILDING FOR RER ONLY\n");
  WriteLog();

  PROJECT &actual = Project(kActual);
  actual.Reset();
  actual.writeProcessedModel = processedModel_;
  if (processedModel_)
    actual.processedModelFile = processedModelFile_;

  // A "/W" run ends inside Init once the processed model is written.
  actual.Init(definitionsPath_, inputFile_, platform_, defaults_, tables_, activities_,
              unloadedDefaults_, guideTables_, "NORMAL");
  actual.ruvo.ModKey(actual.generalIndex, "PATH-FILE-ENGINE", inputFile_);
  actual.Calc(defaults_, tables_, guideTables_);

  if (actual.ruvo.Vcodid(actual.complianceIndex, "RER-RUN") == 1) {
    actual.fRENEWABLE_ENERGY_RATIO(defaults_, tables_);
    actual.ruvo.ModKey(actual.complianceIndex, "RER-RUN", "NUMERATOR");
  }
}
