#pragma once
#include <string>

#include "PROJECT.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"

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

  // First pass: reads the user's building into the actual project, builds its
  // tree and calculates it once.
  void fActual_RER();

  int OptionIndex() const { return option_; }
  bool ProcessedModel() const { return processedModel_; }
  const std::string &IniFile() const { return iniFile_; }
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
  int EpcType() const { return epcType_; }
  int BrType() const { return brType_; }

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
  // Steps of Init.
  void ReadCommandLine(int argc, char **argv);
  void RewriteIniFile() const;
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

// Constructs the driver, runs it and returns the result of the run.
int korval(int argc, char **argv);
