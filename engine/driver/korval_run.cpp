#include "common/folderrecovery.h"
#include "common/inilines.h"
#include "common/runlog.h"
#include "definitions/storedefinitions.h"
#include "korval.h"
#include "library/settings.h"
#include "physics_check/calculated_check.h"
#include "records/code_ids.h"
#include "store/stopinerrorfile.h"

void KORVAL::LogStep(const std::string &text) {
  SendLog(text);
  WriteLog();
}

void KORVAL::ReadBack(PROJECT &project, const std::string &file,
                      const std::string &coolSetPointMode, const std::string &runKind) {
  project.Reset();
  project.Init(definitionsPath_, file, platform_, defaults_, tables_, activities_,
               unloadedDefaults_, guideTables_, coolSetPointMode, runKind);
}

void KORVAL::FirstPassRenewableRatio(PROJECT &project) {
  if (project.ruvo.Vcodid(project.complianceIndex, "RER-RUN") != kFirstRatioPass)
    return;
  project.fRENEWABLE_ENERGY_RATIO(defaults_, tables_);
  project.ruvo.ModKey(project.complianceIndex, "RER-RUN", "NUMERATOR");
}

int KORVAL::Run(int argc, char **argv) {
  // Every store of the run shares one reading of the definitions file.
  const RunDefinitions definitions;
  Init(argc, argv);
  // What an ended run left beside the input, before a set there is touched.
  RecoverFolderOf(inputFile_);
  StopOnMissingInput(inputNamedBy_, inputFile_);
  // The secrets of the seal checks and key lists, from the installation.
  LoadSettings(libraryDirectory_);
  Defaults();

  fActual_RER();

  PROJECT &actual = Project(kActual);
  epcType_ = actual.ruvo.Vcodid(actual.complianceIndex, "EPC-TYPE");
  brType_ = actual.ruvo.Vcodid(actual.complianceIndex, "BR-TYPE");
  if (brType_ == kComplianceRun || epcType_ == kCertificateRun) {
    fActual();
    fNotional_2017_RER();
    fNotional_2017();
    fKORVALReport(true);
    if (epcType_ == kCertificateRun) {
      fNotional(false);
      fReference(false);
      fRecommendations(true);
      activities_.Clear();
      fQORgen(argc, argv);
    }
    activities_.Clear();
    if (brType_ == kComplianceRun)
      fTOLVEK(argc, argv);
  }

  LogStep("Done!\nResults can be found in the new pdf file created\nPlease, wait...\n");
  ForgetKeptStops();
  return 0;
}

void KORVAL::fActual_RER() {
  LogStep("\n* ACTUAL BUILDING FOR RER ONLY\n");

  PROJECT &actual = Project(kActual);
  actual.Reset();
  actual.writeProcessedModel = processedModel_;
  // A stop found after the reading stands in the building's error file too.
  KeepStopsOfNextReading();
  if (processedModel_)
    actual.processedModelFile = processedModelFile_;

  // A "/W" run ends inside Init once the processed model is written.
  actual.Init(definitionsPath_, inputFile_, platform_, defaults_, tables_, activities_,
              unloadedDefaults_, guideTables_, "NORMAL");
  // The ini file, the installation, the settings and the input are sound:
  // only now do the earlier run's hand-off files go.
  RemoveEarlierHandoffFiles();
  actual.ruvo.ModKey(actual.generalIndex, "PATH-FILE-ENGINE", inputFile_);
  actual.Calc(defaults_, tables_, guideTables_);

  FirstPassRenewableRatio(actual);
}

void KORVAL::fActual() {
  CalculateActual();
  CheckCalculatedBuilding(Project(kActual), CheckedBuilding::kActual);
  WriteActualReports();
}

void KORVAL::CalculateActual() {
  LogStep("\n* ACTUAL BUILDING\n");

  PROJECT &actual = Project(kActual);
  actual.SetUpAgain(defaults_, tables_, activities_, unloadedDefaults_, guideTables_);
  actual.Calc(defaults_, tables_, guideTables_);
  if (actual.ruvo.Vcodid(actual.complianceIndex, "RER-RUN") == kSecondRatioPass)
    actual.fRENEWABLE_ENERGY_RATIO(defaults_, tables_);
  actual.scratch.str(std::string());
  actual.scratch.clear();

  LogStep("Checking limit for Solar Gains...\n");
  actual.fSolarGainCheck(defaults_, tables_, guideTables_);
  LogStep(" OK\n\n");

  LogStep("Calculating the risk of overheating...\n");
  actual.Calc_Overheating(defaults_, tables_, guideTables_);
  LogStep(" OK\n\n");
}

void KORVAL::WriteActualReports() {
  PROJECT &actual = Project(kActual);
  LogStep("Writing report *.sim file... ");
  actual.Results1(inputFile_, defaults_, tables_);
  actual.Results_dhw(inputFile_, defaults_, tables_);
  actual.Results_ovh(inputFile_, defaults_, tables_);
  actual.Results_rer(inputFile_, defaults_, tables_);
  LogStep("OK\n");

  LogStep("Writing data reflection reports...");
  if (actual.ruvo.Vcodid(actual.generalIndex, "HTML-DR-REPORTS") == kHtmlReports)
    actual.dataref_htm(inputFile_, defaults_, tables_);
  actual.dataref_csv(inputFile_, defaults_, tables_);
  actual.PDF_DataReflection(inputFile_, defaults_, tables_);
  LogStep(" OK\n\n");
}
