#pragma once
#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "project/PROJECT.h"

// Edition of the engine, in the usage text and the first log lines.
inline constexpr const char *kKorvalVersion = "v5.6.a.0";

// The driver of one engine run: the command line and ini file, every path and
// derived file name, the library readers and the projects of the run.
class KORVAL {
public:
  KORVAL();

  // The whole run; 0 when it completes (every fatal stop ends the process).
  int Run(int argc, char **argv);

  // Reads the command line (and the ini file of "/I"), fixes the paths and
  // derived names, points the run log at its file and writes the first lines.
  void Init(int argc, char **argv);
  // Loads the four libraries; stops when one of them fails its seal.
  void Defaults();
  // The usage text, line by line, each line ended by a line end.
  static std::string show_help();
  // Removes the files an earlier run left under names derived from the input.
  void fDeleteDevFiles() const;
  // Removes the hand-off files and key files of an earlier run of this
  // input, saying so in the log, so that a run that stops leaves none that a
  // receiver would take for its own; one that cannot be removed ends the run.
  void RemoveEarlierHandoffFiles() const;

  // First pass: reads the user's building into the actual project, builds its
  // tree and calculates it once.
  void fActual_RER();
  // Full pass of the actual building: set-up again, calculation, solar-gain and
  // overheating passes, the check of what was calculated, then the result
  // files and data-reflection reports.
  void fActual();
  // Its steps: the calculation with the solar-gain and overheating passes,
  // and the documents written from it.
  void CalculateActual();
  void WriteActualReports();
  // The 2017 reference building: written as "_ref.inp", read back and
  // calculated (first pass), then set up and calculated again with the
  // regulation check of the actual building and its result files.
  void fNotional_2017_RER();
  void fNotional_2017();
  // The main calculation output PDF against the 2017 reference building (true)
  // or the second project.
  void fKORVALReport(bool against2017Reference);
  // The rating's notional building written as "_not.inp" (false) or
  // "_ref.inp" (true, then also read back into the second project,
  // calculated, given its IF and RB, and the actual building checked against it).
  void fNotional(bool referenceName);
  // That file read back as the rating's reference building and calculated.
  void fReference(bool referenceName);
  // Improvement recommendations against the 2017 reference building (true) or
  // the second project.
  void fRecommendations(bool against2017Reference);
  // The certificate program's and the compliance program's input files.
  void fQORgen(int argc, char **argv);
  void fTOLVEK(int argc, char **argv);

  int OptionIndex() const { return option_; }
  bool ProcessedModel() const { return processedModel_; }
  const std::string &LibraryDirectory() const { return libraryDirectory_; }
  const std::string &LogDirectory() const { return logDirectory_; }
  const std::string &DefaultsPath() const { return defaultsPath_; }
  const std::string &GuideTablesPath() const { return guideTablesPath_; }
  const std::string &TablesPath() const { return tablesPath_; }
  const std::string &ActivityPath() const { return activityPath_; }
  const std::string &DefinitionsPath() const { return definitionsPath_; }
  const std::string &InputFile() const { return inputFile_; }
  const std::string &ProcessedModelFile() const { return processedModelFile_; }
  const std::string &ReferenceFile() const { return referenceFile_; }
  const std::string &ComplianceFile() const { return complianceFile_; }
  const std::string &NotionalFile() const { return notionalFile_; }
  const std::string &CertificateFile() const { return certificateFile_; }

  // The seven projects of the driver, in this order.
  enum ProjectSlot : int {
    kActual = 0,          // the user's building
    kSecond = 1,          // filled by no pass of the run
    kThird = 2,           // not used
    kReference2017 = 3,   // the 2017 reference building
    kRatingReference = 4, // the rating's comparison building, read back from "_not.inp"
    kSixth = 5,           // not used
    kSeventh = 6,         // not used
    kProjectCount = 7,
  };
  PROJECT &Project(ProjectSlot slot) { return projects_[slot]; }

private:
  // Sends the text to the run log and rewrites the log file.
  static void LogStep(const std::string &text);
  // With RER-RUN code id 1: the renewable energy ratio of the project, then
  // RER-RUN "NUMERATOR".
  void FirstPassRenewableRatio(PROJECT &project);
  // Reads a generated building back into a project emptied first.
  void ReadBack(PROJECT &project, const std::string &file, const std::string &coolSetPointMode,
                const std::string &runKind);

  // Steps of Init.
  void ReadCommandLine(int argc, char **argv);
  void RewriteIniFile() const;
  bool ReplaceableIniFile() const;
  void ReadIniFile();
  void SetPaths();

  int platform_;
  int option_ = -1;
  bool processedModel_ = false;
  std::string iniFile_;
  std::string defaultsPath_;
  std::string guideTablesPath_;
  std::string tablesPath_;
  std::string activityPath_;
  std::string inputFile_;
  std::string inputNamedBy_; // "/F" or "Line 2 of <ini>", for a missing input
  std::string processedModelFile_;
  std::string referenceFile_;
  std::string complianceFile_;
  std::string notionalFile_;
  std::string certificateFile_;
  std::string definitionsPath_;
  std::string libraryDirectory_;
  std::string logDirectory_;
  PROJECTDefaults defaults_;
  PROJECTDefaults unloadedDefaults_; // never loaded; the second defaults argument
  PROJECTTables tables_;
  PROJECTTables activities_;
  PROJECTTables guideTables_;
  PROJECT projects_[kProjectCount];
  int epcType_ = 0;
  int brType_ = 0;
  std::string audit_;
};

// Constructs the driver and runs it; a completed run ends the process there
// with exit code 0, without tearing the driver down.
[[noreturn]] void korval(int argc, char **argv);
