#include "tolvek.h"
#include "PROJECT.h"
#include "common/commandline_fault.h"
#include "common/derived_name.h"
#include "common/fatal.h"
#include "common/folderrecovery.h"
#include "common/heldfolder.h"
#include "common/inilines.h"
#include "common/runlog.h"
#include "library/settings.h"
#include "platform/programend.h"
#include "store/stopinerrorfile.h"
#include "textformat/inputowner.h"
#include "tolvek_version.h"

namespace tolvek {

void tolvek(const int argc, char **argv) {
  SetFileLog("TOLVEK.log");
  // A command line that cannot be taken: what is wrong, then the help.
  const std::string fault = CommandLineFault(argc, argv, "TOLVEK", "?FI");
  if (!fault.empty()) {
    SendLog(fault + show_help());
    ExitProgram(1);
  }
  SendLog(show_help());
  if (argc < 3)
    ExitProgram(1);
  const char option = OptionLetter(argv[1]);
  if (option == 0)
    ExitProgram(1);
  IniLines places;
  std::string inputNamedBy = argv[1];
  if (option == 'F') {
    places.inputFile = argv[2];
  } else {
    places = ReadIniFileOrStop(argv[2], "LUMBALib\\TOLVEKlibraryDef.lib", "TOLVEK.log");
    inputNamedBy = "Line 2 of " + std::string(argv[2]);
  }

  SetFileLog(places.logDirectory + "TOLVEK.log");
  StopWhenInputFolderHeld(places.inputFile);
  WriteLog();

  // An input name with no extension to replace leaves no key-file name.
  if (!HasExtension(places.inputFile))
    FatalStop("\nERROR: Input file name \"" + places.inputFile +
                  "\" is too short to name its key file\n",
              true);
  const std::string &dir = places.installDirectory;
  const std::string defaultsPath = dir + "LUMBALib\\TOLVEKlibraryDef.lib";
  const std::string tablesPath = dir + "LUMBALib\\TOLVEKlibraryTab.lib";
  const std::string activityPath = dir + "LUMBALib\\ACTlibraryCod.lib";
  const std::string definitionsPath = dir + "csv\\tolvek.csv";
  const std::string keyFile = KeyFileName(places.inputFile);

  SendLog(std::string("\nRunning Compliance Check TOLVEK ") + kTolvekVersion + " on: " + Ahora() +
          "\nFile: " + places.inputFile + "\n\n");
  WriteLog();
  RecoverFolderOf(places.inputFile);
  StopOnMissingInput(inputNamedBy, places.inputFile);
  StopForOtherProgramsInput(places.inputFile, InputOwner::kCompliance);

  // The key lists come from the settings beside the installed libraries.
  LoadSettings(dir);
  PROJECT project;
  project.Reset();
  // A stop found after the reading stands in the input's error file too.
  KeepStopsOfNextReading();
  project.Init(defaultsPath, tablesPath, activityPath, definitionsPath, places.inputFile, 1);
  WriteLog();
  project.INP_Validate(places.inputFile, keyFile);
  project.Calc();
  project.PDF_Report(places.inputFile);
  ForgetKeptStops();
  SendLog("OK\n");
  WriteLog();
  // Every file of the run is closed and committed: the run ends here, with
  // its store and libraries left to the system rather than torn down.
  EndCompletedRun(0);
}

} // namespace tolvek
